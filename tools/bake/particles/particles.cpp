/*
 * Turns particle presets and catalog lines into property lists, one dictionary for each layer of
 * an effect. The pictures and presets are read once; then each document is made during planning
 * and added as a file whose bytes are ready. A layer's settings are merged from the options, the
 * layer and the preset, in that order of strength, and its numbers are then scaled.
 */
#include "bake/particles/particles.h"

#include <cmath>

#include "bake/art/arithmetic.h"
#include "bake/art/library.h"
#include "bake/frame/plist_writer.h"
#include "bake/particles/presets.h"

namespace bake {
namespace {

/// `scale` enlarges an effect, `count` thickens it and `time` slows it down. This is what they do to one setting.
double factorFor(const std::string& key, const Settings& effect) {
    // With a scale of 2 and a time of 4, a speed of 100 becomes 50 and a gravity of 100 becomes
    // 12.5: particles travel twice as far in four times as long. The divisions need a time above
    // 0, which bakeLayer checks before it calls this.
    const double scale = effect.number("scale", 1), count = effect.number("count", 1), time = effect.number("time", 1);
    if (key == "x" || key == "y" || key == "radius" || key == "size" || key == "sway") return scale;
    if (key == "life" || key == "delay") return time;
    if (key == "drag" || key == "spin") return 1 / time;
    if (key == "speed") return scale / time;
    if (key == "gravity") return scale / (time * time);
    return key == "burst" || key == "rate" ? count : 1;
}

// Holds the art and the presets for one planning run; its methods only read them, so documents can
// be made in any order.
class ParticleBaker {
public:
    explicit ParticleBaker(const Path& content) : art_(content), presets_(readParticlePresets(content / "particles")) {}

    const std::map<std::string, ParticlePreset>& presets() const { return presets_; }

    /// The file for one preset, or several joined by "+". The first gives the duration.
    std::string document(const std::string& source, const Settings& options) const {
        PlistWriter root, layers;
        char order = 'a';
        for (const std::string& name : split(source, "+")) {
            const auto preset = presets_.find(name);
            if (preset == presets_.end()) throw Error(options.place, "there is no preset '" + name + "'");
            Settings effect = options;
            // insert leaves existing keys alone, so the options beat the preset's common settings.
            // `effect` keeps the place of the options.
            effect.values.insert(preset->second.common.values.begin(), preset->second.common.values.end());
            // The letter is still 'a' as long as no layer has been stored, as is the case for the
            // first preset.
            if (order == 'a') root.set("duration", effect.text("duration", "0"));
            // The dictionary sorts by key, so rising letters keep the layers in order, also across
            // joined presets: two layers and then one become a, b and c.
            for (const Settings& layer : preset->second.layers)
                layers.set({order++}, bakeLayer(layer, effect, options));
        }
        root.set("layers", layers);
        return root.document();
    }

private:
    PlistWriter bakeLayer(const Settings& layer, const Settings& effect, const Settings& options) const {
        // Must come before any call of factorFor, which divides by the time.
        if (std::min({effect.number("scale", 1), effect.number("count", 1), effect.number("time", 1)}) <= 0) {
            throw Error(options.place, "scale, count and time must be above 0");
        }
        // Options come first, then the layer, then the common settings, as insert never
        // overwrites. A size of 5, 3 and 1 in these three gives 5; without the option it is 3.
        Settings all = options;
        for (const Settings* weaker : {&layer, &effect})
            all.values.insert(weaker->values.begin(), weaker->values.end());
        // Tested after the merge, so any of the three sources may supply the key.
        for (const char* key : {"picture", "life", "size"}) {
            if (!all.values.contains(key)) throw Error(layer.place, "the layer lacks its " + std::string(key));
        }
        PlistWriter baked;
        baked.set("picture", pictures(all.values["picture"], options.values.contains("picture") ? options : layer));
        // Gets layer and effect apart, not merged: a shade such as ".light" in the layer refers to
        // the tints of the effect, which a merge would hide.
        baked.set("tint", tints(layer, effect));
        // The words are dealt with above, the duration belongs to the root, and the other three
        // act through the factors. Only numbers and lists of numbers are left for the loop.
        for (const char* key : {"picture", "tint", "duration", "scale", "count", "time"}) all.values.erase(key);
        for (const auto& [key, value] : all.values) {
            std::string text;
            for (double number : numbersOfSetting(value, layer.place)) {
                number *= factorFor(key, effect);
                // A burst is rounded up so that thinning can't wipe it out: a burst of 3 with a
                // count of 0.1 gives 0.3, written as 1. Ranges come out as two numbers: an x of
                // "-20..20" at scale 2 gives -40 and 40.
                text += (text.empty() ? "" : " ") + numberText(key == "burst" ? std::ceil(number) : number);
            }
            baked.set(key, text);
        }
        return baked;
    }

    std::string pictures(const std::string& list, const Settings& owner) const {
        std::string names;
        for (const std::string& name : split(list, ",")) {
            // Looked up here so that a misspelt name fails the bake. `owner` only says which line
            // to blame.
            if (!art_.find(name)) throw Error(owner.place, "there is no picture '" + name + "'");
            names += name + " ";
        }
        return names;
    }

    /// A layer takes the effect's tints, or one shade of them (".light"), or has its own.
    std::string tints(const Settings& layer, const Settings& effect) const {
        const std::string own = layer.text("tint", ".base");
        const bool isShade = own.starts_with('.');
        std::string colours;
        // With effect tints "red,white", a layer of ".light" gives red.light and plain white. A
        // layer with its own "blue" gets blue.base, whatever the effect says.
        for (const std::string& name : split(isShade ? effect.text("tint", "white") : own, ",")) {
            colours += colour(name, isShade ? own : ".base", (isShade ? effect : layer).place) + " ";
        }
        return colours;
    }

    /// "white", "#rrggbb", or a colour of the palette such as "red" or "red.dark", as six digits.
    std::string colour(const std::string& name, const std::string& shade, const Place& place) const {
        if (name == "white") return "ffffff";
        // A name that has a shade keeps it: "red.dark" stays so even in a ".light" layer.
        const std::string variable = name.find('.') == name.npos ? name + shade : name;
        const std::string value = name.starts_with('#') ? name : art_.kitVariables().get(variable, place);
        // Palette values pass the same test as written ones: seven characters, the last six of
        // them hex digits.
        if (value.size() != 7 || value.find_first_not_of("0123456789abcdefABCDEF", 1) != value.npos) {
            throw Error(place, "'" + name + "' is not a colour");
        }
        return value.substr(1);
    }

    ArtLibrary art_;
    std::map<std::string, ParticlePreset> presets_;
};

}  // namespace

void planParticles(Plan& plan) {
    // Needed only while planning: the jobs hold finished text and no reference to the baker.
    const ParticleBaker baker(plan.content());
    for (const auto& [name, preset] : baker.presets()) {
        const Place& place = preset.common.place;
        // Without options the preset is baked as it was written, and faults point to its own line.
        plan.addFile("particles/" + name + ".plist", place, baker.document(name, {.place = place}));
    }
    for (const CatalogEntry& entry : readCatalogs(plan.content() / "particles")) {
        // Here `source` may join several presets, and the words of the line override their
        // settings.
        plan.addFile(entry.name, entry.place,
                     baker.document(entry.source, Settings::parse(entry.options, entry.place)));
    }
}

}  // namespace bake
