/*
 * Translates short motion lines into keyframe tracks with absolute frames and values. For each
 * clip, add passes the motion to lay, which splits a line and takes off its window and rounds;
 * layKeys then stores a run of keys for each property, or layPreset expands a named preset back
 * through lay. Runs gather by property over all calls of add, and tracks sorts and joins them, so
 * it is called last. restPose supplies the values that the written numbers are relative to.
 */
#include "bake/anim/motion.h"

#include <algorithm>
#include <cctype>

#include "bake/anim/fields.h"

namespace bake {
namespace {

using engine::Curve;
using engine::Property;
using Kind = Value::Kind;

constexpr int deepestPreset = 16;
constexpr double frameSlack = 1e-3;
constexpr float opaque = 255;

const std::map<std::string, std::vector<Property>> propertiesByName = {
    {"x", {Property::x}},
    {"y", {Property::y}},
    {"scale", {Property::scaleX, Property::scaleY}},
    {"scaleX", {Property::scaleX}},
    {"scaleY", {Property::scaleY}},
    {"rotation", {Property::rotation}},
    {"opacity", {Property::opacity}},
    {"tint", {Property::red, Property::green, Property::blue}},
    {"visible", {Property::visible}},
    {"picture", {Property::picture}},
};

const std::map<std::string, Curve> curvesByName = {
    {"step", Curve::step},     {"linear", Curve::linear}, {"smooth", Curve::smooth},
    {"in", Curve::in},         {"out", Curve::out},       {"back", Curve::back},
    {"backIn", Curve::backIn}, {"bounce", Curve::bounce}, {"elastic", Curve::elastic},
};

float channelOf(int color, Property channel) {
    // Relies on red, green and blue being consecutive in that order: for 0xffc62e red is shifted
    // by 16 and gives 255, green by 8 gives 198, and blue by 0 gives 46.
    const int shift = 8 * (static_cast<int>(Property::blue) - static_cast<int>(channel));
    return static_cast<float>(color >> shift & 0xff);
}

/// "12" is that many frames into the window, "50%" its middle.
double frameIn(Span window, const std::string& word, const Value& line) {
    const bool share = word.ends_with('%');
    const double number = toNumber(word.substr(0, word.size() - share), line.place());
    const double frame = window.from + (share ? number / 100 * (window.to - window.from) : number);
    if (number < 0 || frame > window.to + frameSlack) {
        line.fail("\"" + word + "\" lies outside the " + line.withNumber(window.to - window.from).printed() +
                  " frames that \"" + line.text() + "\" has");
    }
    return frame;
}

/// Takes "FROM..TO" and "xROUNDS" off the end of a line, and gives the frames of each round.
std::vector<Span> takeRounds(std::vector<std::string>& words, Span window, const Value& line) {
    int count = 1;
    // Reads from the back and stops at the first word that is neither; the first word names the
    // motion and always stays.
    for (; words.size() > 1; words.pop_back()) {
        const std::string& word = words.back();
        if (const size_t dots = word.find(".."); dots != word.npos) {
            // Both ends are measured in the old window, as the new one is assigned only when
            // complete: "10..30" in 20 to 60 gives 30 to 50, and "..50%" gives 20 to 40.
            window = {dots == 0 ? window.from : frameIn(window, word.substr(0, dots), line),
                      word.ends_with("..") ? window.to : frameIn(window, word.substr(dots + 2), line)};
        } else if (word[0] == 'x' && std::isdigit(static_cast<unsigned char>(word[1]))) {
            count = static_cast<int>(toNumber(word.substr(1), line.place()));
        } else {
            break;
        }
    }
    if (window.to < window.from || count < 1) line.fail("\"" + line.text() + "\" has no frames to play in");
    std::vector<Span> rounds;
    // "x2" over frames 30 to 50 gives the rounds 30 to 40 and 40 to 50.
    const double length = (window.to - window.from) / count;
    for (int i = 0; i < count; ++i) rounds.push_back({window.from + i * length, window.from + (i + 1) * length});
    return rounds;
}

Curve curveOf(const std::vector<std::string>& fields, Property property, const Value& line) {
    // These two hold a switch or an index, which have no values in between, so they step whatever
    // ease is written.
    if (property == Property::visible || property == Property::picture) return Curve::step;
    if (fields.size() < 3) return Curve::smooth;
    const auto found = curvesByName.find(fields[2]);
    if (found == curvesByName.end()) line.fail("unknown ease \"" + fields[2] + "\"");
    return found->second;
}

}  // namespace

engine::Pose restPose(const Value& node, engine::Vec2 position) {
    using enum Property;
    engine::Pose pose;
    const engine::Vec2 scale = pointOr(node, "scale", {1, 1});
    pose[x] = position.x;
    pose[y] = position.y;
    pose[scaleX] = scale.x;
    pose[scaleY] = scale.y;
    pose[rotation] = static_cast<float>(numberOr(node, "rotation", 0));
    pose[opacity] = static_cast<float>(numberOr(node, "opacity", 1)) * opaque;
    pose[visible] = flagOr(node, "visible", true);
    // Opacity is written from 0 to 1 but kept from 0 to 255, so 0.5 becomes 127.5. The default
    // gives exactly 255 and can't fail this check, so at("opacity") finds its field.
    if (pose[opacity] > opaque) node.at("opacity").fail("\"opacity\" runs from 0 to 1");
    if (const Value* tint = node.find("tint")) {
        for (const Property channel : {red, green, blue}) pose[channel] = channelOf(toColor(*tint), channel);
    }
    return pose;
}

void TrackBuilder::add(const Value& motion, Span clip) {
    // Set before lay, as each run made there notes its clip's start, which joined needs later.
    clipStart_ = clip.from;
    lay(motion, clip, 0);
}

Json TrackBuilder::tracks() const {
    Json result = Json::array();
    for (const auto& [property, runs] : runs_) result.push_back({{"property", property}, {"keys", joined(runs)}});
    return result;
}

void TrackBuilder::lay(const Value& motion, Span window, int depth) {
    if (motion.is(Kind::list)) {
        for (const Value& line : motion.list()) lay(line, window, depth);
        return;
    }
    Words words = split(motion.text());
    if (words.empty()) return;
    const auto properties = propertiesByName.find(words.front());
    // takeRounds shortens the words before the first round is laid, so presets and keys see just
    // their arguments. Properties are looked up first, so a preset named like one can't be
    // reached.
    for (const Span round : takeRounds(words, window, motion)) {
        if (properties == propertiesByName.end()) {
            layPreset(motion, words, round, depth);
        } else {
            for (const Property property : properties->second) layKeys(motion, words, round, property);
        }
    }
}

void TrackBuilder::layPreset(const Value& line, const Words& words, Span window, int depth) {
    const Value* preset = library_.findMotion(words.front());
    if (!preset) line.fail("unknown motion or property \"" + words.front() + "\"");
    if (depth > deepestPreset) line.fail("a motion uses itself");
    const bool takesParams = preset->is(Kind::object);
    const Value params = takesParams ? preset->at("params") : line.blank(Kind::object);
    if (words.size() - 1 > params.members().size()) line.fail("too many arguments for \"" + words.front() + "\"");

    Value given = line.blank(Kind::object);
    for (size_t i = 1; i < words.size(); ++i) given.set(params.members()[i - 1].key(), line.withWord(words[i]));
    Variables scope;
    bindParams(params, given, scope);
    const Value lines = substitute(takesParams ? preset->at("lines") : *preset, scope);
    // Faults are blamed on the line that uses the preset.
    for (const Value& inner : lines.is(Kind::list) ? lines.list() : std::vector{lines}) {
        // Going back through lay lets an inner line have its own window and rounds, measured
        // within this round.
        lay(line.withText(inner.text()), window, depth + 1);
    }
}

void TrackBuilder::layKeys(const Value& line, const Words& words, Span window, Property property) {
    if (words.size() < 2) line.fail("\"" + line.text() + "\" has no keys");
    Run run{line, clipStart_};
    for (size_t i = 1; i < words.size(); ++i) {
        Words fields = split(words[i], ":");
        // A single bare value, as in "opacity 0", is a key at frame 0 of the window. With several
        // keys, each needs its frame.
        if (fields.size() == 1 && words.size() == 2) fields.insert(fields.begin(), "0");
        if (fields.size() < 2 || fields.size() > 3) line.fail("\"" + words[i] + "\" is not FRAME:VALUE[:EASE]");
        const auto frame = static_cast<float>(frameIn(window, fields[0], line));
        if (!run.keys.empty() && frame < run.keys.back().frame) line.fail("\"" + words[i] + "\" is out of order");
        run.keys.push_back({frame, absolute(line.withText(fields[1]), property), curveOf(fields, property, line)});
    }
    runs_[property].push_back(std::move(run));
}

float TrackBuilder::absolute(const Value& word, Property property) const {
    using enum Property;
    if (property == picture) return static_cast<float>(pictures_.indexOf(word));
    if (property == red || property == green || property == blue) return channelOf(toColor(word), property);
    const auto number = static_cast<float>(toNumber(word.text(), word.place()));
    if (property == visible) return number != 0;
    const bool offset = property == x || property == y || property == rotation;
    // Numbers are relative to the rest pose: with x at 360, 20 means 380, and with a scale of 0.8,
    // 1.5 means 1.2.
    return offset ? rest_[property] + number : rest_[property] * number;
}

Json TrackBuilder::joined(std::vector<Run> runs) {
    // Lines can come in any order, but keys must run forward. front() is valid, since layKeys
    // stores no run without a key.
    std::ranges::stable_sort(runs, {}, [](const Run& run) { return run.keys.front().frame; });
    Json keys = Json::array();
    const Run* previous = nullptr;
    for (Run& run : runs) {
        const float end = previous ? previous->keys.back().frame : 0;
        engine::Keyframe& first = run.keys.front();
        if (first.frame + frameSlack < end) {
            run.line.fail("\"" + run.line.text() + "\" overlaps \"" + previous->line.text() + "\" on one property");
        }
        // A motion that starts late waits in its first pose from the start of its clip.
        const bool opensClip = previous && previous->clipStart != run.clipStart;
        // If the last run ended at 50 and a new clip starts at 60 with its first key at 70, the
        // first value is set at 60 and again at 70.
        if (opensClip) keys.push_back({std::max<double>(end, run.clipStart), first.value, Curve::step});
        // Clamping to the end of the run before keeps frames from going back by the slack allowed
        // above. The written ease is dropped, as the run has no earlier key to ease from.
        first = {std::max(end, first.frame), first.value, Curve::step};
        for (const engine::Keyframe& key : run.keys) keys.push_back({key.frame, key.value, key.curve});
        previous = &run;
    }
    return keys;
}

}  // namespace bake
