#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/frame/source.h"

namespace bake {

/// One synthesised layer: a wave or a band of noise that glides from one pitch to another and dies away.
struct Voice {
    enum class Wave { sine, triangle, bell, noise };

    Wave wave = Wave::sine;
    double start = 0;
    double length = 0;
    double fromHz = 0;
    double toHz = 0;
    double gain = 1;
    double rise = 0.003;   ///< Seconds until it is at its loudest.
    double sharpness = 1;  ///< Of a band of noise: the larger, the more it sings.
    double wobbleHz = 0;
    int times = 1;
    double every = 0;   ///< Seconds to the first repeat.
    double slower = 1;  ///< Each gap is this many times the one before.
    double higher = 1;  ///< Each repeat's pitch is this many times the one before.
};

struct Note {
    int key;  ///< 60 is the middle C.
    double start;
    double length;
};

/// The notes of one sampled instrument.
struct Track {
    static constexpr int drums = -1;

    int program = 0;  ///< General MIDI, from 0, or `drums`.
    double gain = 1;
    double step = 0;  ///< Seconds of a note without a length.
    double end = 0;   ///< Where the next note would begin.
    std::vector<Note> notes;
};

struct Recipe {
    Place place;
    std::string text;    ///< All its lines, to tell when it has changed.
    bool loops = false;  ///< Music: as long as its longest track; shorter tracks repeat.
    double level = 0;    ///< Decibels above the common loudness.
    std::vector<Voice> voices;
    std::vector<Track> tracks;
};

/// The recipes of these files, by name. The format is in docs/content.md.
std::map<std::string, Recipe> readRecipes(const std::vector<Path>& files);

}  // namespace bake
