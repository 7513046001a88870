/*
 * Plays effects and music through SDL_mixer. Effects are decoded once and kept by path; music is
 * loaded anew each time and replaces the last.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bufferFrames = 1024;
constexpr int voices = 32;
constexpr int everyVoice = -1;
constexpr int anyVoice = -1;
constexpr int forever = -1;

/// Copies of one effect that start together only add up to a distorted one.
constexpr Uint64 repeatGapMs = 25;

int voiceForNewEffect() {
    const int idle = Mix_GroupAvailable(anyVoice);
    // With all 32 voices busy, the oldest effect gives way to the new one.
    return idle >= 0 ? idle : Mix_GroupOldest(anyVoice);
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferFrames) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(voices);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    // Music and samples are freed here and not left to the members' own destructors, because those
    // run after the device is closed.
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::playEffect(const std::string& path) {
    auto [entry, isNew] = effects_.try_emplace(path);
    Effect& effect = entry->second;
    // A failed load stays as null and is not tried again.
    if (isNew) effect.samples.reset(Mix_LoadWAV(path.c_str()));
    if (!effect.samples) return false;

    // Started at 1000 ms, an effect is held back until 1025: a request at 1010 makes no new sound
    // but still counts as success.
    if (const Uint64 now = SDL_GetTicks64(); now >= effect.quietUntil) {
        effect.quietUntil = now + repeatGapMs;
        Mix_PlayChannel(voiceForNewEffect(), effect.samples.get(), 0);
    }
    return true;
}

bool Mixer::playMusic(const std::string& path) {
    music_.reset(Mix_LoadMUS(path.c_str()));
    return music_ && Mix_PlayMusic(music_.get(), forever) == 0;
}

void Mixer::pause() {
    Mix_Pause(everyVoice);
    Mix_PauseMusic();
}

void Mixer::resume() {
    Mix_Resume(everyVoice);
    Mix_ResumeMusic();
}

}  // namespace engine
