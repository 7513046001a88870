#pragma once

#include <array>
#include <cstddef>
#include <vector>

// What timelines and rigs have in common. The bake writes these enumerators into the assets as numbers.

namespace engine {

inline constexpr int framesPerSecond = 60;

/// What can be keyed. Opacity and colours run from 0 to 255; a picture is an index into its file's list.
enum class Property { x, y, scaleX, scaleY, rotation, opacity, red, green, blue, visible, picture };
inline constexpr std::size_t propertyCount = static_cast<std::size_t>(Property::picture) + 1;
inline constexpr int noPicture = -1;

/// A value for each property of one node or part.
struct Pose {
    std::array<float, propertyCount> values{0, 0, 1, 1, 0, 255, 255, 255, 255, 1, noPicture};

    float& operator[](Property property) { return values[static_cast<std::size_t>(property)]; }
    float operator[](Property property) const { return values[static_cast<std::size_t>(property)]; }
};

/// How a value travels to a key from the one before.
enum class Curve { step, linear, smooth, in, out, back, backIn, bounce, elastic };

struct Keyframe {
    float frame = 0;
    float value = 0;
    Curve curve = Curve::linear;
};

/// The keys of one property, in order of time; there is at least one.
struct KeyTrack {
    Property property = Property::x;
    std::vector<Keyframe> keys;

    /// Holds the first value before the first key and the last after the last. Of keys on one frame, the last counts.
    float sample(float frame) const;
};

}  // namespace engine
