/*
 * Resolves asset names to paths and passes playback to a mixer that may be absent. The listener
 * hears each request and missing files are reported with or without a device; only the sound
 * depends on openDevice.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/base/missing.h"
#include "engine/base/per_run.h"
#include "engine/io/files.h"

namespace engine {

Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice() {
    if (!mixer_) mixer_ = Mixer::open();
    return mixer_ != nullptr;
}

void Audio::playEffect(const std::string& file) {
    start(file, &Mixer::playEffect);
}

void Audio::playMusic(const std::string& file) {
    stopMusic();
    // Set after stopMusic, which clears it.
    music_ = file;
    start(file, &Mixer::playMusic);
}

void Audio::stopMusic() {
    music_.clear();
    if (mixer_) mixer_->stopMusic();
}

void Audio::pause() {
    if (mixer_) mixer_->pause();
}

void Audio::resume() {
    if (mixer_) mixer_->resume();
}

void Audio::start(const std::string& file, bool (Mixer::*play)(const std::string&)) {
    if (listener_) listener_(file);
    auto [known, isNew] = paths_.try_emplace(file);
    // A failed lookup is kept as an empty path, so the file is searched for once but reported at
    // each start.
    if (isNew) known->second = files().find(file).value_or("");
    const std::string& path = known->second;
    if (path.empty() || (mixer_ && !(*mixer_.*play)(path))) reportMissing("file", file);
}

Audio& audio() {
    static PerRun<Audio> instance;
    return *instance;
}

}  // namespace engine
