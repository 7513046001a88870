#pragma once

#include <string>
#include <vector>

#include "bake/audio/recipe.h"

namespace bake {

inline constexpr int sampleRate = 44100;

/// One channel, from -1 to 1.
using Samples = std::vector<float>;

/// Plays a recipe, and brings it to the common loudness without clipping.
Samples perform(const Recipe& recipe);

/// Plays the tracks on the sampled instruments, up to `seconds` and on until they have rung out. Shorter tracks repeat
/// if `loops`.
Samples playTracks(const Recipe& recipe, double seconds);

/// The bytes of a .wav, .ogg or .mp3 file, as the ending of `name` asks.
std::string encode(const Samples& samples, const std::string& name, const Place& place);

}  // namespace bake
