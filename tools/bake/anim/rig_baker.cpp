/*
 * Bakes a rig variant, together with the chain of sources it builds on, into one JSON object.
 * Construction gathers everything from the most basic source to the variant: first the variables,
 * then the root part, then each source's parts, skins and animations, with later sources adding to
 * or replacing what earlier ones gave. Baking then resolves each animation into motions per part
 * and turns these into tracks. Parts are referred to by their index in one growing list, in which
 * a parent comes before its children.
 */
#include "bake/anim/rig_baker.h"

#include <algorithm>
#include <numeric>

#include "bake/anim/fields.h"

namespace bake {
namespace {

using Kind = Value::Kind;

constexpr size_t longestLineage = 16;
constexpr std::string_view rigKeys = "from params templates motions scale at density parts skins animations";
constexpr std::string_view partKeys =
    "part in picture at offset scale rotation opacity tint visible z additive motion children";

/// The variant and the sources that it builds on, the most basic first.
std::vector<const Value*> lineageOf(const Value& variant, const Sources& sources) {
    // The front is the source whose "from" is followed next, so each base is inserted before it
    // and the variant stays at the back. The pointers lead into the variant and the sources, which
    // must outlive the list.
    std::vector<const Value*> lineage{&variant};
    while (const Value* from = lineage.front()->find("from")) {
        const auto base = sources.rigs.find(from->text());
        if (base == sources.rigs.end()) from->fail("unknown rig \"" + from->text() + "\"");
        // A chain that loops would never run out of "from" keys, so length stands for a loop. The
        // variant and up to 16 bases pass.
        if (lineage.size() > longestLineage) from->fail("the rig builds on itself");
        lineage.insert(lineage.begin(), &base->second);
    }
    return lineage;
}

class RigBaker {
public:
    // The order matters: reading substitutes variables, so they are bound first, and top-level
    // parts hang from index 0, so the root must exist before any other part.
    RigBaker(const Value& variant, const Sources& sources)
        : lineage_(lineageOf(variant, sources)), library_(sources.library), pictures_(sources.pictureSizes) {
        bindVariables();
        addRoot();
        for (const Value* source : lineage_) read(*source);
    }

    Json bake() {
        Json animations = Json::array();
        // Animations are baked before the picture names are written out below, because the track
        // builder is given the picture list too.
        for (const auto& [name, definition] : animations_) animations.push_back(bakeAnimation(name));
        Json parts = Json::array();
        for (const Part& part : parts_) {
            checkAnimationNames(part);
            const engine::Vec2 offset = pointOr(part.source, "offset", {});
            parts.push_back({{"name", part.name},
                             {"parent", part.parent},
                             {"pose", part.pose.values},
                             {"offset", {offset.x, offset.y}},
                             {"additive", flagOr(part.source, "additive", false)}});
        }
        return {{"parts", parts},  {"order", drawingOrder()},       {"animations", animations},
                {"skins", skins_}, {"pictures", pictures_.names()}, {"density", density_}};
    }

private:
    // The source is kept because "offset", "additive" and "motion" are read from it only when
    // baking.
    struct Part {
        Value source;
        std::string name;
        int parent;
        double z;
        engine::Pose pose;
    };
    /// An animation with all that it takes from others.
    struct Script {
        double frames = 0;
        // Keyed by part index, so a part has one motion per animation and a later one replaces it
        // whole.
        std::map<int, Value> motions;
    };

    // Sources later in the lineage override a parameter's value but keep its place in the order,
    // and defaults are worked out only after merging. With a base of a = 2 and b = "{a * 3}", a
    // variant that sets a to 5 gets b = 15.
    void bindVariables() {
        Value params = lineage_.front()->blank(Kind::object);
        for (const Value* source : lineage_) {
            source->allowOnly(rigKeys);
            if (!source->find("params")) continue;
            for (const Value& param : source->at("params").members()) {
                // The last source is the variant itself; it may set parameters that its bases
                // declare, but not add new ones.
                const bool fromCatalog = source == lineage_.back();
                if (fromCatalog && !params.find(param.key())) param.fail("unknown parameter \"" + param.key() + "\"");
                params.set(param.key(), param);
            }
        }
        // Nothing is given here, so a parameter that is still null after merging fails, with the
        // variant as the place.
        bindParams(params, lineage_.back()->blank(Kind::object), scope_);
    }

    /// The part that carries all others, placed by the latest "scale" and "at".
    void addRoot() {
        Value root = lineage_.front()->blank(Kind::object);
        root.set("part", root.withText("root"));
        for (const Value* source : lineage_) {
            for (const char* key : {"scale", "at"}) {
                if (const Value* field = source->find(key)) root.set(key, substitute(*field, scope_));
            }
        }
        addPart(root, -1);
    }

    void read(const Value& source) {
        // Added before the nodes are expanded, so that they can use what their own source defines.
        library_.add(source);
        if (const Value* density = source.find("density")) density_ = substitute(*density, scope_).number();
        // Parts come before skins, whose slots must name a part that is already there.
        if (const Value* parts = source.find("parts")) addParts(expandNodes(*parts, scope_, library_), 0);
        if (const Value* skins = source.find("skins")) addSkins(expandNodes(*skins, scope_, library_));
        if (!source.find("animations")) return;
        const Value animations = substitute(source.at("animations"), scope_);
        // A later source replaces an animation of the same name whole; its motions are not merged.
        for (const Value& animation : animations.members()) animations_[animation.key()] = animation;
    }

    void addParts(const Value& parts, int parent) {
        // "in" overrides the nesting, and it can name only a part added earlier, so a parent's
        // index is below that of its child.
        for (const Value& part : parts.list()) addPart(part, part.find("in") ? partNamed(part.at("in")) : parent);
    }

    void addPart(const Value& source, int parent) {
        source.allowOnly(partKeys);
        // Without its own "z" a part takes its parent's, so children are drawn at the same level
        // unless they say otherwise.
        Part part{source, textOr(source, "part"), parent, numberOr(source, "z", parent < 0 ? 0 : parts_[parent].z),
                  restPose(source, pointOr(source, "at", {}))};
        // Unnamed parts may repeat, but a name must be unique because partNamed stops at the first
        // match.
        if (!part.name.empty() && std::ranges::count(parts_, part.name, &Part::name)) {
            source.fail("there is a part \"" + part.name + "\" already");
        }
        if (const Value* picture = source.find("picture")) {
            part.pose[engine::Property::picture] = static_cast<float>(pictures_.indexOf(*picture));
        }
        parts_.push_back(std::move(part));
        // The part is added first so that its children can refer to its index. They are read from
        // the caller's value, since the copy in the list may move when the list grows.
        if (const Value* children = source.find("children")) addParts(*children, static_cast<int>(parts_.size()) - 1);
    }

    int partNamed(const Value& name) const {
        const auto found = std::ranges::find(parts_, name.text(), &Part::name);
        if (found == parts_.end()) name.fail("unknown part \"" + name.text() + "\"");
        return static_cast<int>(found - parts_.begin());
    }

    void addSkins(const Value& skins) {
        for (const Value& skin : skins.list()) {
            skin.allowOnly("skin slot picture");
            const std::string& slot = parts_[partNamed(skin.at("slot"))].name;
            // A later entry for the same skin and slot replaces the earlier picture.
            skins_[skin.at("skin").text()][slot] = pictures_.indexOf(skin.at("picture"));
        }
    }

    // Layers are applied from weakest to strongest: the animation this one is like, then the
    // motions that parts give under this name, then those in the animation's own definition.
    Script scriptOf(const Value& name, size_t depth) const {
        const auto found = animations_.find(name.text());
        if (found == animations_.end()) name.fail("unknown animation \"" + name.text() + "\"");
        if (depth > longestLineage) name.fail("the animation is like itself");
        const Value& definition = found->second;
        // A definition that is just a text is short for "like" alone: "run": "walk" takes the
        // frames and motions of "walk", and only the parts' own motions for "run" are added.
        const Value* like = definition.is(Kind::text) ? &definition : definition.find("like");
        Script script = like ? scriptOf(*like, depth + 1) : Script{};
        for (int i = 0; i < std::ssize(parts_); ++i) {
            const Value* motions = parts_[i].source.find("motion");
            if (const Value* motion = motions ? motions->find(name.text()) : nullptr) script.motions[i] = *motion;
        }
        if (definition.is(Kind::object)) amend(script, definition);
        return script;
    }

    void amend(Script& script, const Value& definition) const {
        // The length is inherited through "like", so only an animation that is like no other must
        // give its own.
        script.frames = numberOr(definition, "frames", script.frames);
        if (script.frames <= 0) definition.fail("an animation needs \"frames\", above 0");
        for (const Value& motion : definition.members()) {
            if (isOneOf(motion.key(), "frames like")) continue;
            for (const std::string& part : split(motion.key(), ",")) {
                // One key can name several parts: "arm, leg" splits into "arm" and " leg", and the
                // single leading space is cut off.
                script.motions[partNamed(motion.withText(part.substr(part.starts_with(' '))))] = motion;
            }
        }
    }

    Json bakeAnimation(const std::string& name) {
        const Script script = scriptOf(animations_.at(name).withText(name), 0);
        Json tracks = Json::array();
        for (const auto& [part, motion] : script.motions) {
            // Each track starts from the part's rest pose and covers the whole length of the
            // animation.
            TrackBuilder builder(parts_[part].pose, library_, pictures_);
            builder.add(motion, {0, script.frames});
            for (Json& track : builder.tracks()) {
                track["part"] = part;
                tracks.push_back(std::move(track));
            }
        }
        return {{"name", name}, {"frames", script.frames}, {"tracks", tracks}};
    }

    // scriptOf looks motions up by animation name, so without this check a misspelt name would be
    // passed over in silence.
    void checkAnimationNames(const Part& part) const {
        if (!part.source.find("motion")) return;
        for (const Value& motion : part.source.at("motion").members()) {
            if (!animations_.contains(motion.key())) motion.fail("unknown animation \"" + motion.key() + "\"");
        }
    }

    std::vector<int> drawingOrder() const {
        std::vector<int> order(parts_.size());
        std::iota(order.begin(), order.end(), 0);
        // Equal depths keep their order in the list, so a parent is drawn before its children.
        // Depths 0, 2, 0 give the order 0, 2, 1.
        std::ranges::stable_sort(order, {}, [this](int part) { return parts_[part].z; });
        return order;
    }

    std::vector<const Value*> lineage_;
    Library library_;
    PictureList pictures_;
    Variables scope_;
    double density_ = 1;
    std::vector<Part> parts_;
    std::map<std::string, Value> animations_;
    Json skins_ = Json::object();
};

}  // namespace

Json bakeRig(const Value& variant, const Sources& sources) {
    return RigBaker(variant, sources).bake();
}

}  // namespace bake
