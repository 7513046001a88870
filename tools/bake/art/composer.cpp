/*
 * Expands a picture's source into one SVG document by walking the elements recursively.
 * addChildren() handles variables and repeats, and addElement() copies an element with its
 * attributes, draws the part it calls, adds its own children and then resolves shorthands. A
 * reference to a def makes include() draw that def into the document's shared defs, through the
 * same walk. One Composer serves one picture, since the document, ids and nesting depth build up
 * in its fields.
 */
#include "bake/art/composer.h"

#include <set>
#include <sstream>

#include "bake/art/arithmetic.h"
#include "bake/art/shorthands.h"

namespace bake {
namespace {

// Parts and defs can call themselves, so the depth of addChildren() is limited and an endless call
// becomes an Error.
constexpr int deepestNesting = 64;

// A tag that fails this test is taken for a call of a part, unless it is "clip". Filter steps are
// known by a capital after "fe", so "feGaussianBlur" passes while "feather" is a call.
bool isSvgTag(const std::string& tag) {
    static const std::set<std::string> tags{
        "g",     "path",           "rect",           "circle", "ellipse",  "line", "text",   "polygon", "polyline",
        "tspan", "linearGradient", "radialGradient", "stop",   "clipPath", "mask", "filter", "pattern", "defs"};
    if (tag == "feDropShadow") return false;  // The renderer would silently draw nothing.
    return tags.contains(tag) || (tag.size() > 2 && tag.starts_with("fe") && tag[2] >= 'A' && tag[2] <= 'Z');
}

class Composer {
public:
    explicit Composer(const ArtLibrary& library) : library_(library) {}

    std::string compose(const Picture& picture) {
        const Drawing& drawing = picture.drawing;
        const std::vector<double> cell = drawing.numbers("size", 2);
        // Without an origin, (0, 0) is the middle of the cell: a picture of 40 by 20 gets the
        // viewBox "-20 -10 40 20".
        const auto origin =
            drawing.has("origin") ? drawing.numbers("origin", 2) : std::vector{cell[0] / 2, cell[1] / 2};
        describeCanvas(picture, origin[0], origin[1]);
        if (picture.glyphs.empty()) addChildren(root_, drawing);
        // The drawing is repeated for each character, one cell further right each time: with cells
        // 30 wide, the third is moved by 60. Characters are taken as single bytes.
        for (size_t i = 0; i < picture.glyphs.size(); ++i) {
            Drawing glyph = drawing;
            glyph.scope.set("glyph", picture.glyphs.substr(i, 1));
            pugi::xml_node group = root_.append_child("g");
            setAttribute(group, "transform", "translate(" + numberText(cell[0] * static_cast<double>(i)) + ")");
            addChildren(group, glyph);
        }
        std::ostringstream text;
        // Raw format adds no line breaks or indents, which could show up as blanks inside a text.
        document_.save(text, "", pugi::format_raw);
        return text.str();
    }

private:
    void describeCanvas(const Picture& picture, double originX, double originY) {
        // The style on the root is inherited, so these are defaults that an element can override.
        setAttribute(root_, "xmlns", "http://www.w3.org/2000/svg");
        setAttribute(root_, "viewBox",
                     numberText(-originX) + " " + numberText(-originY) + " " + numberText(picture.width) + " " +
                         numberText(picture.height));
        setAttribute(root_, "style",
                     "stroke-linecap:round; stroke-linejoin:round; color-interpolation-filters:sRGB;"
                     "font-family:Dosis; font-weight:800; text-anchor:middle");
    }

    void addChildren(pugi::xml_node parent, const Drawing& drawing) {
        if (++depth_ > deepestNesting) throw Error(drawing.place(), "this draws itself without end");
        // A copy, so that a let is in force for the siblings after it and what they contain, but
        // not outside this parent.
        Drawing child = drawing;
        for (const pugi::xml_node node : drawing.node.children()) {
            child.node = node;
            if (node.type() != pugi::node_element) {
                parent.append_child(pugi::node_pcdata).set_value(child.scope.fill(node.value(), child.place()).c_str());
            } else if (child.tag() == "let") {
                child.bind();
            } else {
                for (const Drawing& turn : child.turns()) addElement(parent, turn);
            }
        }
        --depth_;
    }

    void addElement(pugi::xml_node parent, const Drawing& drawing) {
        const std::string tag = drawing.tag();
        pugi::xml_node element = parent.append_child(isSvgTag(tag) ? tag.c_str() : "g");
        copyAttributes(element, drawing);
        // The part comes before the call's own children, so these are drawn on top of it. Clipping
        // has to wait until the children exist.
        if (!isSvgTag(tag) && tag != "clip") addCalledPart(element, drawing);
        addChildren(element, drawing);
        if (tag == "clip") shorthands_.clipToFirstChild(element);
        shorthands_.rewrite(element, drawing.place());
    }

    /// For `<name …>` and `<use href="#name" …>`. The attributes that the part declares are its parameters.
    void addCalledPart(pugi::xml_node group, const Drawing& call) {
        std::string name = call.tag() == "use" ? call.value("href") : call.tag();
        if (name.starts_with('#')) name.erase(0, 1);
        // A part or picture wins over a def with the same name.
        const Drawing* found = library_.part(name, *call.file);
        if (!found) {
            const Drawing* def = library_.def(name, *call.file);
            if (!def) throw Error(call.place(), "there is no part or picture '" + name + "'");
            return addElement(group, *def);
        }
        // Copied because the parameters are set in its scope. That scope is the part's own, so the
        // caller's variables reach it only as parameters.
        Drawing part = *found;
        for (const pugi::xml_attribute attribute : part.node.attributes()) {
            const std::string parameter = attribute.name();
            if (part.tag() != "part" || parameter == "name" || parameter == "for") continue;
            // A given value is worked out with the caller's variables, a default with the part's,
            // including the parameters before it.
            part.scope.set(parameter, (call.has(attribute.name()) ? call : part).value(attribute.name()));
            // copyAttributes() has already put the parameter on the group. What isn't a parameter,
            // such as a transform, stays there and acts on the whole part.
            group.remove_attribute(attribute.name());
        }
        addChildren(group, part);
    }

    void copyAttributes(pugi::xml_node element, const Drawing& drawing) {
        constexpr std::string_view reference = "url(#";
        for (const pugi::xml_attribute attribute : drawing.node.attributes()) {
            const std::string name = attribute.name();
            if (name == "for" || name == "if" || (name == "href" && drawing.tag() == "use")) continue;
            std::string value = drawing.value(attribute.name());
            if (name == "id") ownIds_.insert(value);
            if (name == "href" && value.starts_with('#')) value = "#" + include(value.substr(1), drawing);
            if (value.starts_with(reference)) {
                // In "url(#glow)" the bracket is at 9 and the prefix is 5 long, so the id is the 4
                // characters "glow".
                const size_t length = value.find(')') - reference.size();
                value.replace(reference.size(), length, include(value.substr(reference.size(), length), drawing));
            }
            setAttribute(element, attribute.name(), value);
        }
    }

    /// Makes sure that the document holds the def that `user` refers to, and returns the id that it has here.
    std::string include(const std::string& id, const Drawing& user) {
        const Drawing* def = library_.def(id, *user.file);
        // An id given inside the picture stays as it is and goes before a def of the library.
        if (ownIds_.contains(id)) return id;
        if (!def) throw Error(user.place(), "nothing has the id '" + id + "'");
        // Ids are renamed because different files may use the same one. The entry is made before
        // the def is drawn, so a def that refers back to itself finds it and doesn't start again.
        const auto [entry, isNew] = included_.emplace(def, "shared-" + std::to_string(included_.size()));
        if (isNew) {
            pugi::xml_node holder = defs_.append_child("g");
            addElement(holder, *def);
            setAttribute(holder.first_child(), "id", entry->second);
            // Drawing the def noted its old id as the picture's own. That id has just been
            // replaced, so later references have to come through included_ instead.
            ownIds_.erase(id);
        }
        return entry->second;
    }

    const ArtLibrary& library_;
    // The next four fields build on one another, so their order matters: the root needs the
    // document, the defs need the root, and the shorthands need the defs.
    pugi::xml_document document_;
    pugi::xml_node root_ = document_.append_child("svg");
    pugi::xml_node defs_ = root_.append_child("defs");
    Shorthands shorthands_{defs_};
    std::map<const Drawing*, std::string> included_;
    std::set<std::string> ownIds_;  // Given inside the picture, before their use.
    int depth_ = 0;
};

}  // namespace

std::string composeSvg(const ArtLibrary& library, const Picture& picture) {
    return Composer(library).compose(picture);
}

}  // namespace bake
