/*
 * Turns recipe files into Recipe values, keyed by name. A line `sound NAME` or `music NAME` opens
 * a recipe, and the lines up to the next such header add layers to it: a synthesised voice, or a
 * track of an instrument with its notes. A track keeps its writing position in `end`, so a later
 * line with nothing before its colon carries on where the last track stopped. Faults are thrown as
 * an Error with the place of the line.
 */
#include "bake/audio/recipe.h"

#include <regex>

namespace bake {
namespace {

// readLayer also uses this table to tell a voice from a track. A name put in both this table and
// `instruments` would be read as a wave.
const std::map<std::string, Voice::Wave> waves{{"sine", Voice::Wave::sine},
                                               {"triangle", Voice::Wave::triangle},
                                               {"bell", Voice::Wave::bell},
                                               {"noise", Voice::Wave::noise}};

const std::map<std::string, int> instruments{
    {"celesta", 8},         {"glockenspiel", 9}, {"music_box", 10},   {"vibraphone", 11},    {"marimba", 12},
    {"xylophone", 13},      {"guitar", 24},      {"bass", 32},        {"pizzicato", 45},     {"harp", 46},
    {"timpani", 47},        {"strings", 49},     {"trumpet", 56},     {"muted_trumpet", 59}, {"brass", 61},
    {"bassoon", 70},        {"clarinet", 71},    {"flute", 73},       {"pan_flute", 75},     {"ocarina", 79},
    {"koto", 107},          {"kalimba", 108},    {"steel_drum", 114}, {"woodblock", 115},    {"taiko", 116},
    {"drums", Track::drums}};

const std::map<std::string, int> drumKeys{{"kick", 36},  {"rim", 37},    {"snare", 38},      {"clap", 39},
                                          {"crash", 49}, {"gong", 52},   {"tambourine", 54}, {"bongo", 60},
                                          {"conga", 63}, {"shaker", 70}, {"block", 76},      {"triangle", 81}};

// Returns a copy of the value. For options that value is a pointer, through which readOptions sets
// the caller's field.
template <class Table>
auto lookUp(const Table& table, const std::string& name, const char* what, const Place& place) {
    const auto found = table.find(name);
    if (found == table.end()) throw Error(place, "unknown " + std::string(what) + " \"" + name + '"');
    return found->second;
}

/// Reads the words from `first` on, each "name=number", into `fields`.
void readOptions(const std::vector<std::string>& words, size_t first, const std::map<std::string, double*>& fields,
                 const Place& place) {
    // Options may stand in any order, and one given twice keeps its last value.
    for (size_t i = first; i < words.size(); ++i) {
        const auto sides = split(words[i], "=");
        if (sides.size() != 2) throw Error(place, "expected name=number, not \"" + words[i] + '"');
        *lookUp(fields, sides[0], "option", place) = toNumber(sides[1], place);
    }
}

// The first word must be a key of `waves`, which readLayer has checked; otherwise `at` would throw
// an exception without a place.
Voice readVoice(const std::vector<std::string>& words, const Place& place) {
    Voice voice{waves.at(words[0])};
    // "440>220" gives 440 as the front and 220 as the back. A lone "440" is both, so the pitch
    // stays level. Too few words leave the list empty and end in the same error.
    const auto pitches = words.size() < 4 ? std::vector<std::string>() : split(words[3], ">");
    if (pitches.empty()) throw Error(place, "expected: WAVE START LENGTH HZ[>HZ] [options]");
    voice.start = toNumber(words[1], place);
    voice.length = toNumber(words[2], place);
    voice.fromHz = toNumber(pitches.front(), place);
    voice.toHz = toNumber(pitches.back(), place);
    // The option table holds pointers to double, so the count is read as one and converted
    // afterwards.
    double times = 1;
    readOptions(words, 4,
                {{"gain", &voice.gain},
                 {"rise", &voice.rise},
                 {"sharp", &voice.sharpness},
                 {"wobble", &voice.wobbleHz},
                 {"times", &times},
                 {"every", &voice.every},
                 {"slower", &voice.slower},
                 {"higher", &voice.higher}},
                place);
    voice.times = static_cast<int>(times);
    // The studio relies on these limits: it divides by the rise, the sharpness, the first pitch
    // and the length less the rise, and turns the start into a sample index, which can't be
    // negative.
    if (voice.start < 0 || voice.every < 0 || voice.slower <= 0 || voice.length <= voice.rise || voice.rise <= 0 ||
        voice.fromHz <= 0 || voice.toHz <= 0 || voice.sharpness <= 0) {
        throw Error(place, "times and pitches must be positive, and the length more than the rise");
    }
    return voice;
}

int keyOf(const std::string& name, const Track& track, const Place& place) {
    if (track.program == Track::drums) return lookUp(drumKeys, name, "drum", place);
    static const std::regex pattern("([a-g])([#b]?)([0-8])");
    std::smatch parts;
    if (!std::regex_match(name, parts, pattern)) throw Error(place, '"' + name + "\" is not a note");
    // The position in the string is the number of semitones above c, with spaces for the black
    // keys: e is 4, f is 5, b is 11.
    const int natural = static_cast<int>(std::string_view("c d ef g a b").find(parts.str(1)));
    const int accidental = parts[2] == "#" ? 1 : parts[2] == "b" ? -1 : 0;
    // c4 is 12 * 5 + 0 = 60, and bb3 is 12 * 4 + 11 - 1 = 58.
    return 12 * (std::stoi(parts[3]) + 1) + natural + accidental;
}

// With a step of 0.5, "c4+e4*2 - g4" sounds c4 and e4 together for 1 second, rests for 0.5 and
// plays g4 at 1.5. Bar lines only separate words and take no time.
void readNotes(Track& track, std::string_view text, const Place& place) {
    for (const std::string& word : split(text, " \t|")) {
        const size_t star = word.find('*');
        const double length = track.step * (star == std::string::npos ? 1 : toNumber(word.substr(star + 1), place));
        for (const std::string& name : split(word.substr(0, star), "+")) {
            // A rest adds no note, but `end` still moves on below.
            if (name != "-") track.notes.push_back({keyOf(name, track, place), track.end, length});
        }
        track.end += length;
    }
}

Track readTrack(const std::vector<std::string>& words, const Place& place) {
    // Looked up before the words are counted, so a misspelt first word is reported as such and not
    // as a wrong format.
    Track track{lookUp(instruments, words[0], "wave or instrument", place)};
    if (words.size() < 3) throw Error(place, "expected: INSTRUMENT START STEP [gain=N] : NOTES");
    // START becomes the position of the first note, as readNotes places notes at `end`.
    track.end = toNumber(words[1], place);
    track.step = toNumber(words[2], place);
    if (track.end < 0 || track.step <= 0) throw Error(place, "times must be positive");
    readOptions(words, 3, {{"gain", &track.gain}}, place);
    return track;
}

void readLayer(Recipe& recipe, const Line& line) {
    // Without a colon this is npos, and the substr below takes the whole line.
    const size_t colon = line.text.find(':');
    const auto words = split(line.text.substr(0, colon));
    if (!words.empty() && waves.contains(words[0])) return recipe.voices.push_back(readVoice(words, line.place));
    if (!words.empty()) recipe.tracks.push_back(readTrack(words, line.place));
    // Reached when a line has nothing before its colon and the recipe has no track to continue.
    if (recipe.tracks.empty()) throw Error(line.place, "notes without an instrument");
    if (colon != std::string::npos) readNotes(recipe.tracks.back(), line.text.substr(colon + 1), line.place);
}

}  // namespace

std::map<std::string, Recipe> readRecipes(const std::vector<Path>& files) {
    std::map<std::string, Recipe> recipes;
    for (const Path& file : files) {
        // Starts anew with each file, so a recipe can't run on from one file into the next.
        Recipe* recipe = nullptr;
        for (const Line& line : readLines(file)) {
            const auto words = split(line.text);
            if (words.size() >= 2 && (words[0] == "sound" || words[0] == "music")) {
                // One map serves all the files, so a name must be unique across them. Entries of a
                // std::map stay where they are, so `recipe` remains valid as others are inserted.
                const auto [entry, isNew] = recipes.insert({words[1], {line.place, "", words[0] == "music"}});
                if (!isNew) throw Error(line.place, words[1] + " is also at " + entry->second.place.text());
                recipe = &entry->second;
                readOptions(words, 2, {{"level", &recipe->level}}, line.place);
            } else if (recipe) {
                readLayer(*recipe, line);
            } else {
                throw Error(line.place, "expected \"sound NAME\" or \"music NAME\"");
            }
            // The header line is included, so a new level or a switch from sound to music changes
            // the text too.
            recipe->text += line.text + '\n';
        }
    }
    return recipes;
}

}  // namespace bake
