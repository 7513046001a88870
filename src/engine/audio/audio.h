#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Mixer;

/// One-shot effects and one looping piece of music. Silent until a device is opened, and otherwise the same.
class Audio {
public:
    Audio();
    ~Audio();

    /// False when the machine has no sound output; everything then goes on in silence.
    bool openDevice();

    /// Plays an asset once, beside whatever is playing.
    void playEffect(const std::string& file);
    /// Loops an asset in place of the present music.
    void playMusic(const std::string& file);
    void stopMusic();
    /// True from `playMusic` to `stopMusic`, also while paused.
    bool isMusicPlaying() const { return !music_.empty(); }
    /// The file that loops, or nothing.
    const std::string& music() const { return music_; }

    /// Holds every sound where it is, for as long as the game is in the background.
    void pause();
    void resume();

    /// `listener` hears the file name of every effect and piece of music that starts.
    void onStart(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }

private:
    void start(const std::string& file, bool (Mixer::*play)(const std::string&));

    std::unique_ptr<Mixer> mixer_;
    std::unordered_map<std::string, std::string> paths_;
    std::string music_;
    std::function<void(const std::string&)> listener_;
};

Audio& audio();

}  // namespace engine
