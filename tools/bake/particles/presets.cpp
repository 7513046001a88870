/*
 * Reads particle presets from text. A line that begins with "preset" opens one and holds its
 * common settings; each further line adds a layer to it. Keys and numbers are checked at once, but
 * values stay text, so settings from different lines can be merged before they are turned into
 * numbers.
 */
#include "bake/particles/presets.h"

#include <set>

namespace bake {
namespace {

// These sets decide which keys exist and how parse checks their values: not at all, as one number,
// or as a list or range. A key in none of them is an error, so a new one must be entered here.
const std::set<std::string> wordKeys{"picture", "tint"};
const std::set<std::string> numberKeys{"duration", "scale",   "count",   "time", "burst",   "rate",    "delay",
                                       "drag",     "gravity", "flutter", "sway", "aligned", "additive"};
const std::set<std::string> listKeys{"life", "x",        "y",    "radius", "angle", "speed",
                                     "size", "rotation", "spin", "sizes",  "alphas"};

}  // namespace

std::vector<double> numbersOfSetting(std::string value, const Place& place) {
    // A range becomes a list of its two ends: "-20..20" turns into "-20,20". The text was passed
    // by value, so the caller's setting stays as it was.
    if (const size_t dots = value.find(".."); dots != value.npos) value.replace(dots, 2, ",");
    std::vector<double> numbers;
    for (const std::string& word : split(value, ",")) numbers.push_back(toNumber(word, place));
    return numbers;
}

Settings Settings::parse(const std::vector<std::string>& words, const Place& place) {
    Settings settings{.place = place};
    for (const std::string& word : words) {
        const std::vector<std::string> sides = split(word, "=");
        // split drops empty pieces, so "size=" gives one side and "a=b=c" three; both are refused.
        if (sides.size() != 2) throw Error(place, "expected key=value, not '" + word + "'");
        if (numberKeys.contains(sides[0])) {
            // Called only for the error it throws; the number itself is dropped.
            toNumber(sides[1], place);
        } else if (listKeys.contains(sides[0])) {
            numbersOfSetting(sides[1], place);
        } else if (!wordKeys.contains(sides[0])) {
            throw Error(place, "particles have no '" + sides[0] + "'");
        }
        // If a line names a key twice, the later value wins.
        settings.values[sides[0]] = sides[1];
    }
    return settings;
}

std::string Settings::text(const std::string& key, const std::string& fallback) const {
    return values.contains(key) ? values.at(key) : fallback;
}

double Settings::number(const std::string& key, double fallback) const {
    return values.contains(key) ? toNumber(values.at(key), place) : fallback;
}

std::map<std::string, ParticlePreset> readParticlePresets(const Path& folder) {
    std::map<std::string, ParticlePreset> presets;
    for (const Path& file : filesBelow(folder, ".particles")) {
        // Starts afresh with each file, so a layer can't slip into the last preset of the file
        // before.
        ParticlePreset* current = nullptr;
        for (const Line& line : readLines(file)) {
            const std::vector<std::string> words = split(line.text);
            // There is a first word, since readLines leaves out blank lines.
            if (words[0] != "preset") {
                if (!current) throw Error(line.place, "expected 'preset NAME'");
                current->layers.push_back(Settings::parse(words, line.place));
                continue;
            }
            if (words.size() < 2) throw Error(line.place, "the preset lacks its name");
            current = &presets[words[1]];
            if (current->common.place.line > 0) {
                throw Error(line.place, "'" + words[1] + "' is also described at " + current->common.place.text());
            }
            // The settings start at the third word and may be absent. The place is set even then,
            // and the test for duplicates relies on it.
            current->common = Settings::parse({words.begin() + 2, words.end()}, line.place);
        }
    }
    return presets;
}

}  // namespace bake
