#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/handle.h"

namespace engine {

/// An open sound device. Takes full paths.
class Mixer {
public:
    /// Null when there is no device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    /// These two are false for a file that can't be decoded.
    bool playEffect(const std::string& path);
    bool playMusic(const std::string& path);
    void stopMusic() { music_.reset(); }
    void pause();
    void resume();

private:
    Mixer() = default;

    struct Effect {
        Handle<Mix_Chunk, Mix_FreeChunk> samples;
        Uint64 quietUntil = 0;
    };

    std::unordered_map<std::string, Effect> effects_;
    Handle<Mix_Music, Mix_FreeMusic> music_;
};

}  // namespace engine
