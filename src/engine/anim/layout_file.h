#pragma once

#include "engine/anim/baked_file.h"
#include "engine/scene/node.h"

namespace engine {

/// One node of a layout file, ready to be made any number of times.
struct NodeRecipe {
    /// Makes the node with all that is particular to its kind.
    using Maker = std::function<Node*()>;

    Maker make = [] { return engine::make<Node>(); };
    std::string name;
    Pose pose;
    Vec2 anchor;
    int zOrder = 0;
    int tag = Node::noTag;
    std::vector<NodeRecipe> children;
};

/// The keys of one node in a timeline.
struct NodeTracks {
    /// The names that lead to it from the node that runs the timeline; unnamed nodes on the way are left out.
    std::vector<std::string> path;
    std::vector<KeyTrack> tracks;
};

/// A .layout file: its nodes and its timeline, for each screen height.
struct LayoutFile {
    struct Variant {
        NodeRecipe root;
        std::vector<NodeTracks> timeline;
        std::vector<std::string> pictures;
    };

    LayoutFile() = default;
    explicit LayoutFile(const Json& json);

    static std::shared_ptr<const LayoutFile> load(std::string_view file);
    const Variant& forThisScreen() const;

    Variant normal;
    std::optional<Variant> tall;
};

NodeRecipe::Maker nodeMaker(const Json& node);

/// Sets any property but the picture.
void setProperty(Node& node, Property property, float value);

}  // namespace engine
