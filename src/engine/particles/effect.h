#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

/// Each particle takes its own value between the two.
struct Range {
    float low = 0;
    float high = 0;
};

/// How one kind of particle is emitted, moves and looks. Lengths are design units and angles degrees.
struct ParticleStyle {
    std::vector<std::string> pictures;  ///< Each particle takes one, and one of the colours.
    std::vector<Color> colors;
    bool additive = false;
    bool aligned = false;  ///< The picture's right side points the way it flies.

    int burst = 0;    ///< Emitted at once, after the delay.
    float rate = 0;   ///< Emitted each second.
    float delay = 0;  ///< Seconds before the burst.
    Range life;

    Range x, y;    ///< Where it starts, from the system's position...
    Range radius;  ///< ...and how much further along its direction.
    Range angle;   ///< Its direction, anticlockwise from the right.
    Range speed;
    float drag = 0;     ///< Speed falls to 1/e in 1/drag seconds.
    float gravity = 0;  ///< Downwards.
    float sway = 0;     ///< How far it swings from side to side.

    Range size;  ///< Its width.
    Range rotation, spin;
    float flutter = 0;  ///< Turns each second about its own horizontal axis.
    /// Factors of its size and its opacity, spread evenly over its life.
    std::vector<float> sizes, alphas;
};

/// The content of a particle file.
struct ParticleEffect {
    float duration = 0;
    std::vector<std::shared_ptr<const ParticleStyle>> layers;  ///< Back to front.

    /// Reads each file once. A missing file is an effect without layers.
    static const ParticleEffect& load(std::string_view file);
};

}  // namespace engine
