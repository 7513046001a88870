#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/frame/source.h"

namespace bake {

/// The "key=value" words of one line.
struct Settings {
    std::map<std::string, std::string> values;
    Place place;

    /// Checks the keys, and that numbers are numbers.
    static Settings parse(const std::vector<std::string>& words, const Place& place);

    std::string text(const std::string& key, const std::string& fallback) const;
    double number(const std::string& key, double fallback) const;
};

struct ParticlePreset {
    Settings common;
    std::vector<Settings> layers;
};

/// The presets of all .particles files below a folder, by name.
std::map<std::string, ParticlePreset> readParticlePresets(const Path& folder);

/// The numbers of a value such as "3", "-20..20" or "0,1,0".
std::vector<double> numbersOfSetting(std::string value, const Place& place);

}  // namespace bake
