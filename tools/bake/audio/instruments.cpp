/*
 * Plays a recipe's tracks through FluidSynth into mono samples. Each track is seated on a channel
 * and its notes become events that start or end a key. Sorted by time, these drive the
 * synthesizer: it renders up to an event's time, takes the event and goes on.
 */
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "bake/audio/studio.h"

namespace bake {
namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
// General MIDI's channel 10 for drums, counted from 0.
constexpr int drumChannel = 9;
constexpr int volumeControl = 7;
constexpr int reverbControl = 91;
constexpr double ringOutSeconds = 2;

struct Event {
    double time;
    int velocity;  ///< 0 ends the note.
    int channel;
    int key;
};

class Synth {
public:
    // The settings have to be in place before the synthesizer is made from them.
    explicit Synth(const Place& place) {
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", sampleRate);
        fluid_settings_setnum(settings_.get(), "synth.gain", 1);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.45);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        synth_.reset(new_fluid_synth(settings_.get()));
        font_ = fluid_synth_sfload(synth_.get(), soundFont, 0);
        if (font_ == FLUID_FAILED) throw Error(place, std::string("can't load ") + soundFont);
    }

    void seat(int channel, const Track& track) {
        const bool drums = track.program == Track::drums;
        // Bank 128 is where a General MIDI sound font keeps its drum kits.
        fluid_synth_program_select(synth_.get(), channel, font_, drums ? 128 : 0, drums ? 0 : track.program);
        // The volume control is squared on its way to the gain.
        const double volume = std::min(100 * std::sqrt(track.gain), 127.0);
        // A gain of 1 gives 100 and 0.25 gives 50; above about 1.61 the controller's limit of 127
        // holds.
        fluid_synth_cc(synth_.get(), channel, volumeControl, static_cast<int>(volume));
        fluid_synth_cc(synth_.get(), channel, reverbControl, 45);
    }

    void send(const Event& event) { fluid_synth_noteon(synth_.get(), event.channel, event.key, event.velocity); }

    void playUntil(double seconds, Samples& mix) {
        // Counts from the start of the mix, not from the last event, so rounding errors don't add
        // up. Events at the same time render nothing in between.
        const int count = static_cast<int>(std::lround(seconds * sampleRate)) - static_cast<int>(mix.size());
        if (count <= 0) return;
        Samples left(count);
        Samples right(count);
        fluid_synth_write_float(synth_.get(), count, left.data(), 0, 1, right.data(), 0, 1);
        for (int i = 0; i < count; ++i) mix.push_back(left[i] + right[i]);
    }

private:
    // Declared before the synthesizer, so it is destroyed after it.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{new_fluid_settings(),
                                                                                  delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
    int font_ = 0;
};

void addEvents(std::vector<Event>& events, const Track& track, int channel, double offset) {
    for (const Note& note : track.notes) {
        // Notes between the beats are played a little softer, as a player would.
        const bool onBeat = std::lround((note.start - track.notes.front().start) / track.step) % 2 == 0;
        events.push_back({offset + note.start, onBeat ? 100 : 88, channel, note.key});
        // Ends a little early, so that a key struck again at once is released first: a note at 1
        // lasting 0.5 ends at 1.475, not 1.5.
        events.push_back({offset + note.start + note.length * 0.95, 0, channel, note.key});
    }
}

}  // namespace

Samples playTracks(const Recipe& recipe, double seconds) {
    // Channels 0 to 8 are free for the tracks, so `freeChannel` can't run into the drums.
    if (recipe.tracks.size() > drumChannel) throw Error(recipe.place, "more than nine instruments");
    Synth synth(recipe.place);
    std::vector<Event> events;
    int freeChannel = 0;
    for (const Track& track : recipe.tracks) {
        const int channel = track.program == Track::drums ? drumChannel : freeChannel++;
        synth.seat(channel, track);
        // A looping track shorter than the piece is repeated: 12 seconds with an end at 4 make
        // three rounds, starting at 0, 4 and 8.
        const long rounds = recipe.loops && track.end > 0 ? std::lround(seconds / track.end) : 1;
        for (long round = 0; round < rounds; ++round) {
            addEvents(events, track, channel, static_cast<double>(round) * track.end);
        }
    }
    // Rendering only moves forward, so events must come in order of time; those at the same time
    // keep the order in which they were added.
    std::ranges::stable_sort(events, {}, &Event::time);

    Samples mix;
    for (const Event& event : events) {
        synth.playUntil(event.time, mix);
        synth.send(event);
    }
    const size_t written = mix.size();
    synth.playUntil(seconds + ringOutSeconds, mix);
    const auto tail = static_cast<float>(mix.size() - written);
    // Fades evenly from the last event on, from full strength to almost nothing, so the sound
    // doesn't break off where the mix ends.
    for (size_t i = written; i < mix.size(); ++i) mix[i] *= static_cast<float>(mix.size() - i) / tail;
    return mix;
}

}  // namespace bake
