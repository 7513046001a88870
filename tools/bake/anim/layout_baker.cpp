/*
 * Turns one layout source into JSON files, worked out once for each of two screen sizes.
 * bakeLayout calls bakeFor for both; each run expands templates and expressions with that screen's
 * variables, and LayoutBaker then walks the tree depth first. On the way down it resolves styles
 * and places, opens timelines and turns motions into tracks; on the way up it closes the timelines
 * a node owns into files. The path and the open timelines are stacks shared by the whole walk, so
 * a node must leave them as it found them.
 */
#include "bake/anim/layout_baker.h"

#include <list>

#include "bake/anim/fields.h"
#include "bake/anim/node_kinds.h"

namespace bake {
namespace {

using engine::Size;
using engine::Vec2;
using Kind = Value::Kind;
using NodePath = std::vector<std::string>;

constexpr Size normalScreen{720, 1280};
constexpr Size tallScreen{720, 1440};
constexpr int deepestStyle = 8;
/// Templates bring motions for these clips, which a layout need not have.
constexpr std::string_view optionalClips = "open idle close";

/// A point of a box as a share of its size, from [x, y] or from a word such as "top-left".
Vec2 shareOf(const Value& node, std::string_view key) {
    Vec2 share{0.5, 0.5};
    const Value* field = node.find(key);
    if (!field || !field->is(Kind::text)) return pointOr(node, key, share);
    for (const std::string& side : split(field->text(), "-")) {
        if (!isOneOf(side, "left right bottom top centre")) field->fail("unknown side \"" + side + "\"");
        // Each word sets one axis and leaves the other alone, and "centre" sets neither: "top"
        // gives {0.5, 1} and "top-left" gives {0, 1}.
        if (isOneOf(side, "left right")) share.x = side == "right";
        if (isOneOf(side, "bottom top")) share.y = side == "top";
    }
    return share;
}

Vec2 positionOf(const Value& node, Size parent) {
    // "pos" wins outright; otherwise "at" is an offset from the point "from", so from "top" with
    // at [0, -100] in a 720 by 1280 parent gives (360, 1180).
    if (node.find("pos")) return toPoint(node.at("pos"));
    const Vec2 share = shareOf(node, "from");
    return Vec2{share.x * parent.width, share.y * parent.height} + pointOr(node, "at", {});
}

/// The node with the keys of its style, and of that style's style, where it has none of its own.
Value styled(Value node, const Library& library) {
    for (int depth = 0; node.find("style"); ++depth) {
        const Value name = node.at("style");
        const Value* style = library.findStyle(name.text());
        if (!style || depth > deepestStyle) name.fail("unknown style \"" + name.text() + "\"");
        // The key goes before the fields are copied, so that the style's own "style" can take its
        // place and drive the next round. Fields already there stay, so the nearer style wins. The
        // depth limit ends a chain that loops.
        node.erase("style");
        for (const Value& field : style->members()) {
            if (!node.find(field.key())) node.set(field.key(), field);
        }
    }
    return node;
}

/// The source as a node: a group of the screen's size, placed by its corner, that owns the file's timeline.
Value rootOf(const std::string& name, const Value& source) {
    source.allowOnly("params templates styles motions aliases clips timelines size motion children");
    Value root = Value::parse(R"({"group": "", "anchor": 0, "size": "parent", "pos": 0})", source.place().file);
    for (const Value& field : source.members()) {
        if (isOneOf(field.key(), "size motion children")) root.set(field.key(), field);
    }
    Value timelines = source.find("timelines") ? source.at("timelines") : source.blank(Kind::object);
    // The source's "clips" become a timeline under its own name, even when there are none, so a
    // file of that name is made for the aliases to copy.
    timelines.set(name, source.find("clips") ? source.at("clips") : source.blank(Kind::object));
    root.set("timelines", timelines);
    return root;
}

/// Bakes the nodes of a source for one screen.
class LayoutBaker {
public:
    LayoutBaker(const Library& library, const PictureSizes& sizes) : library_(library), sizes_(sizes) {}

    BakedLayout bake(const Value& root, Size screen) {
        node(root, screen);
        return std::move(result_);
    }

private:
    /// A timeline whose owner's subtree is being baked.
    struct Draft {
        Value clips;
        size_t depth;  ///< The length of its owner's path.
        PictureList pictures;
        Json nodes = Json::array();
    };

    Json node(const Value& unstyled, Size parent) {
        const Value source = styled(unstyled, library_);
        NodeLook look = lookOf(source, parent, PictureList(sizes_));
        const engine::Pose rest = restPose(source, positionOf(source, parent));
        const std::string name = nameFor(source);
        if (!name.empty()) enter(name);
        if (source.find("source")) result_.rigs.push_back(source);

        const size_t outerDrafts = drafts_.size();
        // The node has entered the path by now, so an owner's own path within its timeline is
        // empty. Timelines open before the motions are added, so that a node can move in a
        // timeline it owns.
        openTimelines(source);
        addMotions(source, rest);
        const Vec2 anchor = shareOf(source, "anchor");
        look.fields.update({{"name", name},
                            {"pose", rest.values},
                            {"anchor", {anchor.x, anchor.y}},
                            {"z", static_cast<int>(numberOr(source, "z", 0))},
                            {"tag", static_cast<int>(numberOr(source, "tag", -1))}});
        // Children must be baked before the timelines close, since they add tracks to the open
        // drafts and are part of the root written to the file.
        look.fields["children"] = children(source, look.inner);
        while (drafts_.size() > outerDrafts) closeTimeline(look.fields);

        if (!name.empty()) path_.pop_back();
        return std::move(look.fields);
    }

    Json children(const Value& source, Size inner) {
        Json baked = Json::array();
        if (!source.find("children")) return baked;
        for (const Value& child : source.at("children").list()) baked.push_back(node(child, inner));
        return baked;
    }

    /// Timelines find nodes by name, so an unnamed one that moves is given "~1", "~2" and so on.
    std::string nameFor(const Value& source) {
        const std::string name = nodeName(source);
        // This runs before the node opens its own timelines, so drafts_ holds those of outer
        // nodes. The count is kept for each parent path, so the numbering starts at "~1" again
        // under another name.
        const bool moves = source.find("motion") && source.at("motion").truthy() && !drafts_.empty();
        return name.empty() && moves ? "~" + std::to_string(++unnamed_[path_]) : name;
    }

    void enter(const std::string& name) {
        path_.push_back(name);
        ++bearers_[path_];
    }

    void openTimelines(const Value& source) {
        if (!source.find("timelines")) return;
        for (const Value& clips : source.at("timelines").members()) {
            drafts_.push_back({clips, path_.size(), PictureList(sizes_)});
        }
    }

    void closeTimeline(const Json& root) {
        const Draft& draft = drafts_.back();
        const Json file = {{"root", root}, {"timeline", draft.nodes}, {"pictures", draft.pictures.names()}};
        // A repeated node closes a timeline of the same name once for each copy. The first file is
        // kept, and later ones need only have equal tracks; their roots may differ, for instance
        // in place.
        const auto [earlier, isNew] = result_.files.emplace(draft.clips.key(), file);
        if (!isNew && earlier->second["timeline"] != draft.nodes) {
            draft.clips.fail("the copies of timeline \"" + draft.clips.key() + "\" differ");
        }
        drafts_.pop_back();
        // The check waits for the outermost timeline, when the bearers of all paths have been
        // counted.
        if (drafts_.empty()) checkPathsAreUnique();
    }

    /// The innermost timeline that has the clip.
    Draft* draftWith(const Value& motion) {
        // Searching from the back lets an inner clip hide an outer one of the same name. An
        // optional clip that no timeline has gives null, and its motion is dropped.
        for (auto draft = drafts_.rbegin(); draft != drafts_.rend(); ++draft) {
            if (draft->clips.find(motion.key())) return &*draft;
        }
        if (!isOneOf(motion.key(), optionalClips)) motion.fail("unknown clip \"" + motion.key() + "\"");
        return nullptr;
    }

    void addMotions(const Value& source, const engine::Pose& rest) {
        if (!source.find("motion")) return;
        std::map<Draft*, TrackBuilder> builders;
        for (const Value& motion : source.at("motion").members()) {
            Draft* draft = draftWith(motion);
            if (!draft) continue;
            const Vec2 clip = toPoint(draft->clips.at(motion.key()));
            // A node's clips can belong to different timelines, so there is one builder for each;
            // try_emplace keeps the one already there, and several clips add to the same tracks.
            builders.try_emplace(draft, rest, library_, draft->pictures).first->second.add(motion, {clip.x, clip.y});
        }
        for (const auto& [draft, builder] : builders) {
            // Paths in a timeline start below its owner: with depth 1, {"panel", "icon"} becomes
            // {"icon"}.
            const NodePath path(path_.begin() + static_cast<std::ptrdiff_t>(draft->depth), path_.end());
            draft->nodes.push_back({{"path", path}, {"tracks", builder.tracks()}});
            moving_.emplace_back(path_, source.at("motion"));
        }
    }

    void checkPathsAreUnique() {
        for (auto [path, motion] : moving_) {
            // Each outer part of the path is checked too, as two nodes called "panel" make the
            // "icon" inside either ambiguous.
            for (; !path.empty(); path.pop_back()) {
                if (bearers_[path] > 1) motion.fail("a timeline can't tell the nodes \"" + path.back() + "\" apart");
            }
        }
    }

    const Library& library_;
    const PictureSizes& sizes_;
    BakedLayout result_;
    std::list<Draft> drafts_;
    NodePath path_;
    std::map<NodePath, int> unnamed_;
    std::map<NodePath, int> bearers_;
    std::vector<std::pair<NodePath, Value>> moving_;
};

BakedLayout bakeFor(Size screen, const std::string& name, const Value& source, const Sources& sources) {
    // A copy, so that what this source defines stays out of the other layouts.
    Library library = sources.library;
    library.add(source);
    Variables scope{{"W", source.withNumber(screen.width)},
                    {"H", source.withNumber(screen.height)},
                    {"tall", source.withFlag(screen == tallScreen)}};
    if (const Value* params = source.find("params")) bindParams(*params, source.blank(Kind::object), scope);
    Value roots = source.blank(Kind::list);
    roots.append(rootOf(name, source));
    return LayoutBaker(library, sources.pictureSizes).bake(expandNodes(roots, scope, library).list().front(), screen);
}

}  // namespace

BakedLayout bakeLayout(const std::string& name, const Value& source, const Sources& sources) {
    BakedLayout baked = bakeFor(normalScreen, name, source, sources);
    BakedLayout tall = bakeFor(tallScreen, name, source, sources);
    for (auto& [fileName, file] : baked.files) {
        file = {{"normal", file}};
        const auto other = tall.files.find(fileName);
        // A "tall" variant is stored only where it differs from the normal one.
        if (other != tall.files.end() && other->second != file["normal"]) file["tall"] = other->second;
    }
    baked.rigs.insert(baked.rigs.end(), tall.rigs.begin(), tall.rigs.end());
    if (const Value* aliases = source.find("aliases")) {
        for (const Value& alias : aliases->list()) baked.files[alias.text()] = baked.files[name];
    }
    return baked;
}

}  // namespace bake
