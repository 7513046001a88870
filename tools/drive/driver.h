#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "drive/error.h"
#include "drive/recording_java_side.h"
#include "drive/temporary_folder.h"
#include "drive/view.h"
#include "engine/base/wall_clock.h"
#include "engine/render/offscreen.h"
#include "engine/runtime.h"

namespace drive {

struct Options {
    std::filesystem::path data;  ///< The folder of the save; a temporary one when empty.
    bool tall = false;
    std::uint64_t seed = 1;
    engine::DateTime now{2026, 3, 1, 10, 15, 7};
    std::string server = "local";  ///< "local", "none" or the address of a server.
};

struct Stats {
    int nodes = 0;
    int actions = 0;
    engine::FrameStats frame;
};

/// One run of the game without a display, on simulated time. The same options and calls give the same run. A call
/// that can't be carried out throws `Error`. The engine's services (`store()`, `stage()`...) are this run's.
class Driver {
public:
    explicit Driver(Options options = {});

    // Starting.

    /// Starts the game, and runs the step that puts its first scene on stage.
    void launch();
    /// Puts a node on stage in a scene of its own, in place of the game, and runs a step.
    void show(engine::Node* node);

    // Time.

    /// Runs that many seconds of steps; requests under way are finished first.
    void wait(double seconds);
    /// Runs steps until `done` holds, and says whether it did in time.
    bool waitUntil(const std::function<bool()>& done, double mostSeconds = 30);
    void step();
    /// Moves the wall clock, forward or back, without steps.
    void moveClock(double seconds) { engine::wallClock().advance(seconds); }
    void background() { runtime_.enterBackground(); }
    void foreground() { runtime_.enterForeground(); }

    // Input. One step follows each event.

    void press(engine::Vec2 point) { send(engine::TouchInput{engine::TouchEvent::began, point}); }
    void move(engine::Vec2 point) { send(engine::TouchInput{engine::TouchEvent::moved, point}); }
    void release(engine::Vec2 point) { send(engine::TouchInput{engine::TouchEvent::ended, point}); }
    void tap(engine::Vec2 point);
    /// Taps the centre of the one visible widget whose path ends so, provided that a touch there reaches it.
    void tap(std::string_view path);
    void back() { send(engine::KeyCode::back); }
    void type(std::string text) { send(engine::TextInput{std::move(text)}); }

    // Looking. In a path, "#45" stands for that entry of the resource-name table.

    View view() const { return viewOfStage(); }
    /// Whether a visible node has a path that ends so.
    bool sees(std::string_view path) const;
    /// Whether `tap(path)` would work.
    bool canTap(std::string_view path) const;
    /// The text of the one visible label whose path ends so.
    std::string textAt(std::string_view path) const;
    /// "transition", "home", "level" or "ball-drop".
    std::string scene() const;
    /// The calls to the Java side since the last of these two; the Java side's reports are made with `JavaReports`.
    std::vector<JavaCall> takeCalls() { return java_.takeCalls(); }
    /// As texts: "pavexSendMessage 201", "onEvent game_start 1".
    std::vector<std::string> takeSent();
    /// The sounds started since the last call.
    std::vector<std::string> takeSounds() { return std::exchange(sounds_, {}); }
    /// Whether the game has asked to end the process.
    bool ended() const;

    /// Draws the frame, as a graphics card would.
    engine::Image picture(float pixelsPerUnit = 1);
    void shot(const std::filesystem::path& file, float pixelsPerUnit = 1);
    Stats stats();

private:
    void send(const engine::Input& input);
    engine::Widget& tappable(std::string_view path) const;
    engine::FrameStats draw(float pixelsPerUnit, engine::Smoothing smoothing);

    Options options_;
    std::optional<TemporaryFolder> temporaryData_;
    RecordingJavaSide java_;
    bool launched_ = false;
    std::vector<std::string> sounds_;
    std::optional<engine::Offscreen> offscreen_;
    engine::Runtime runtime_;  // Last, so that the run ends while all that it uses is still there.
};

}  // namespace drive
