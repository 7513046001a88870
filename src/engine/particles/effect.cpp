/*
 * Builds particle effects from property lists. load() looks for the file in a map and on a miss
 * reads its layers, turning each into a style through small parsers of words, ranges, curves and
 * colours. Curves and colours fall back to a single entry, because the emitter cannot pick from an
 * empty list.
 */
#include "engine/particles/effect.h"

#include <cstdlib>
#include <iterator>
#include <map>
#include <sstream>

#include "engine/base/per_run.h"
#include "engine/io/plist.h"

namespace engine {
namespace {

std::vector<std::string> wordsOf(const Plist& value) {
    std::istringstream text(value.text());
    return {std::istream_iterator<std::string>(text), {}};
}

// One number gives a fixed value, so "5" is 5 to 5; of several, the first and last count; none
// gives 0 to 0.
Range rangeOf(const Plist& value) {
    const std::vector<float> ends = value.numbers();
    return ends.empty() ? Range{} : Range{ends.front(), ends.back()};
}

std::vector<float> curveOf(const Plist& value) {
    const std::vector<float> points = value.numbers();
    // A constant factor of 1 leaves size or opacity unchanged over the particle's life.
    return points.empty() ? std::vector{1.0f} : points;
}

std::vector<Color> colorsOf(const Plist& value) {
    std::vector<Color> colors;
    for (const std::string& word : wordsOf(value))
        colors.push_back(Color::hex(std::strtoul(word.c_str(), nullptr, 16)));
    return colors.empty() ? std::vector{white} : colors;
}

ParticleStyle styleOf(const Plist& layer) {
    // The fields must stand in the order in which ParticleStyle declares them, as C++ demands of
    // designated initialisers.
    return {.pictures = wordsOf(layer["picture"]),
            .colors = colorsOf(layer["tint"]),
            .additive = layer["additive"].asInt() != 0,
            .aligned = layer["aligned"].asInt() != 0,
            .burst = layer["burst"].asInt(),
            .rate = layer["rate"].asFloat(),
            .delay = layer["delay"].asFloat(),
            .life = rangeOf(layer["life"]),
            .x = rangeOf(layer["x"]),
            .y = rangeOf(layer["y"]),
            .radius = rangeOf(layer["radius"]),
            .angle = rangeOf(layer["angle"]),
            .speed = rangeOf(layer["speed"]),
            .drag = layer["drag"].asFloat(),
            .gravity = layer["gravity"].asFloat(),
            .sway = layer["sway"].asFloat(),
            .size = rangeOf(layer["size"]),
            .rotation = rangeOf(layer["rotation"]),
            .spin = rangeOf(layer["spin"]),
            .flutter = layer["flutter"].asFloat(),
            .sizes = curveOf(layer["sizes"]),
            .alphas = curveOf(layer["alphas"])};
}

ParticleEffect read(std::string_view file) {
    const Plist root = Plist::load(file);
    ParticleEffect effect{root["duration"].asFloat()};
    for (const Plist& layer : root["layers"].items()) {
        ParticleStyle style = styleOf(layer);
        // A particle needs a picture to be drawn, so a layer that names none is left out.
        if (!style.pictures.empty()) effect.layers.push_back(std::make_shared<ParticleStyle>(std::move(style)));
    }
    return effect;
}

}  // namespace

const ParticleEffect& ParticleEffect::load(std::string_view file) {
    static PerRun<std::map<std::string, ParticleEffect, std::less<>>> known;
    const auto found = known->find(file);
    // Adding to a map does not move its other entries, so references handed out earlier still
    // hold. A missing file is stored too, without layers.
    return (found != known->end() ? found : known->emplace(file, read(file)).first)->second;
}

}  // namespace engine
