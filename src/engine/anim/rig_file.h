#pragma once

#include "engine/anim/baked_file.h"
#include "engine/gfx/sprite_frame.h"

namespace engine {

struct RigPart {
    std::string name;
    int parent = -1;  ///< Always an earlier part.
    Pose setup;
    Vec2 offset;  ///< From the joint to the picture's centre.
    bool additive = false;
};

struct RigAnimation {
    struct PartTrack {
        int part;
        KeyTrack keys;
    };

    std::string name;
    double frames = 0;
    std::vector<PartTrack> tracks;
};

/// A .skel file, shared by all the rigs made from it.
struct RigFile {
    RigFile() = default;
    explicit RigFile(const Json& json);

    /// Read once in a run; ".skel" may be left out of the name. No name gives a rig of nothing.
    static std::shared_ptr<const RigFile> load(std::string_view file);

    /// -1 when there is none of that name.
    int partIndex(std::string_view partName) const;

    std::string name;
    std::vector<Frame> pictures;
    float density = 1;           ///< The pictures are this many times as large as they are shown.
    std::vector<RigPart> parts;  ///< The first carries all others.
    std::vector<int> drawingOrder;
    std::vector<RigAnimation> animations;
    /// Picture by skin and slot.
    std::map<std::string, std::map<std::string, int>> skins;
};

}  // namespace engine
