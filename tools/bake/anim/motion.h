#pragma once

#include <nlohmann/json.hpp>

#include "bake/anim/library.h"
#include "bake/anim/pictures.h"
#include "engine/anim/keyframes.h"

namespace bake {

using Json = nlohmann::json;

/// A range of frames.
struct Span {
    double from = 0;
    double to = 0;
};

/// The pose that a node's or a part's "scale", "rotation", "opacity", "tint" and "visible" give it at `position`.
engine::Pose restPose(const Value& node, engine::Vec2 position);

/// Turns the motions of one node or part into tracks of absolute values.
class TrackBuilder {
public:
    TrackBuilder(const engine::Pose& rest, const Library& library, PictureList& pictures)
        : rest_(rest), library_(library), pictures_(pictures) {}

    /// Lays a motion, which is one line or a list of lines, over the frames of a clip.
    void add(const Value& motion, Span clip);
    /// A list of {"property", "keys"}.
    Json tracks() const;

private:
    /// The keys that one line gives one property in one of its rounds.
    struct Run {
        Value line;
        double clipStart;
        std::vector<engine::Keyframe> keys;
    };
    using Words = std::vector<std::string>;

    void lay(const Value& motion, Span window, int depth);
    void layPreset(const Value& line, const Words& words, Span window, int depth);
    void layKeys(const Value& line, const Words& words, Span window, engine::Property property);
    float absolute(const Value& word, engine::Property property) const;
    static Json joined(std::vector<Run> runs);

    engine::Pose rest_;
    const Library& library_;
    PictureList& pictures_;
    double clipStart_ = 0;
    std::map<engine::Property, std::vector<Run>> runs_;
};

}  // namespace bake
