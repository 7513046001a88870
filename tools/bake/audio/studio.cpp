/*
 * Renders a recipe into a single channel of samples. The tracks are played first, the voices are
 * added on top, and a loop then has its ringing tail folded onto its start. The level is set after
 * the folding, which changes the loudness, and before the quiet end of a one-shot sound is
 * trimmed, since that threshold is absolute.
 */
#include "bake/audio/studio.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bake {
namespace {

constexpr double turn = 2 * std::numbers::pi;

// Loudness is that of the loudest tenth of a second, in decibels below full scale. There is room for several effects
// on top of the music.
constexpr double effectLoudness = -18;
constexpr double musicLoudness = -21;
constexpr float highestPeak = 0.5f;
constexpr float silence = 0.001f;

size_t toSamples(double seconds) {
    return static_cast<size_t>(std::lround(seconds * sampleRate));
}

/// White noise through a resonant band-pass filter.
class NoiseBand {
public:
    // The filter's state carries over from call to call, so samples must be asked for in order.
    // The source keeps its default seed, so a recipe gives the same noise at each bake.
    double next(double hz, double sharpness) {
        const double white = 2.0 * static_cast<double>(source_()) / std::minstd_rand::max() - 1;
        // The tangent grows without bound towards half the sample rate, so the pitch is capped at
        // 0.45 of it, 19845 Hz.
        const double g = std::tan(turn / 2 * std::min(hz, sampleRate * 0.45) / sampleRate);
        const double band = (band_ + g * (white - low_)) / (1 + g * (g + 1 / sharpness));
        low_ += 2 * g * band;
        band_ = 2 * band - band_;
        return band * std::sqrt(0.5 / (g * sharpness));  // About as strong as a sine, whatever the band.
    }

private:
    std::minstd_rand source_;
    double band_ = 0;
    double low_ = 0;
};

double waveAt(Voice::Wave wave, double phase, double envelope) {
    switch (wave) {
        case Voice::Wave::triangle: return std::sin(phase) - std::sin(3 * phase) / 9 + std::sin(5 * phase) / 25;
        // The caller applies the envelope as well, so the overtone fades faster than the base: at
        // an envelope of 0.5 they stand at 0.125 and 0.5.
        case Voice::Wave::bell: return std::sin(phase) + 0.5 * envelope * std::sin(2.76 * phase);
        default: return std::sin(phase);
    }
}

// Rises in a straight line to 1, then falls to 0 at the voice's length; halfway through the fall
// it is 0.5 to the power 2.5, about 0.18. `time` must stay below the length, or the power of a
// negative number gives NaN.
double envelopeAt(const Voice& voice, double time) {
    if (time < voice.rise) return time / voice.rise;
    return std::pow(1 - (time - voice.rise) / (voice.length - voice.rise), 2.5);
}

void addStroke(Samples& mix, const Voice& voice, NoiseBand& noise) {
    const size_t first = toSamples(voice.start);
    // Rounded down, which keeps `time` below the length as envelopeAt needs.
    const auto count = static_cast<size_t>(voice.length * sampleRate);
    mix.resize(std::max(mix.size(), first + count));
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        // Equal times give equal ratios: a glide from 400 to 100 Hz passes 200 Hz halfway.
        const double glide = voice.fromHz * std::pow(voice.toHz / voice.fromHz, time / voice.length);
        const double hz = glide * (1 + 0.08 * std::sin(turn * voice.wobbleHz * time));
        const double envelope = envelopeAt(voice, time);
        // Summed step by step because the pitch changes; `hz * time` would make the phase jump.
        phase += turn * hz / sampleRate;
        const double value =
            voice.wave == Voice::Wave::noise ? noise.next(hz, voice.sharpness) : waveAt(voice.wave, phase, envelope);
        mix[first + i] += static_cast<float>(0.2 * voice.gain * envelope * value);
    }
}

// The voice is a copy, altered for each repeat: with every=0.2 and slower=1.5, strokes start at 0,
// 0.2 and 0.5 seconds. They share one noise source, so repeats of a noise differ.
void addVoice(Samples& mix, Voice voice) {
    NoiseBand noise;
    for (int i = 0; i < voice.times; ++i) {
        addStroke(mix, voice, noise);
        voice.start += voice.every;
        voice.every *= voice.slower;
        voice.fromHz *= voice.higher;
        voice.toHz *= voice.higher;
    }
}

double loudness(const Samples& samples) {
    const size_t window = toSamples(0.1);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    // Divides by the full window even for shorter sounds, so a brief click counts as quieter than
    // a long tone of the same height.
    return std::sqrt(most / static_cast<double>(window));
}

void matchLevel(Samples& samples, double decibels) {
    const float peak = std::abs(std::ranges::max(samples, {}, [](float value) { return std::abs(value); }));
    // The smaller gain wins, so a sound with sharp peaks may stay below the wanted loudness. The
    // samples must not be silent, which perform checks beforehand.
    const auto gain = std::min<double>(std::pow(10, decibels / 20) / loudness(samples), highestPeak / peak);
    for (float& value : samples) value = static_cast<float>(value * gain);
}

/// What rings on past the end is heard at the start, so that the loop has no seam.
void foldTail(Samples& samples, size_t length) {
    // The remainder lets a tail longer than the loop wrap round several times.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

}  // namespace

Samples perform(const Recipe& recipe) {
    double seconds = 0;
    for (const Track& track : recipe.tracks) seconds = std::max(seconds, track.end);
    Samples mix = recipe.tracks.empty() ? Samples() : playTracks(recipe, seconds);
    for (const Voice& voice : recipe.voices) addVoice(mix, voice);
    // An empty mix has a loudness of 0 and ends here too. A loop takes its length from its tracks
    // alone, and a length of 0 would make foldTail divide by zero.
    if (loudness(mix) == 0 || (recipe.loops && seconds == 0)) throw Error(recipe.place, "there is nothing to hear");

    if (recipe.loops) foldTail(mix, toSamples(seconds));
    matchLevel(mix, (recipe.loops ? musicLoudness : effectLoudness) + recipe.level);
    while (!recipe.loops && !mix.empty() && std::abs(mix.back()) < silence) mix.pop_back();
    return mix;
}

}  // namespace bake
