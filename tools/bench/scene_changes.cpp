// Every change of scene that a player makes, from a fresh launch, drawn frame by frame: the worst frame of each
// change against the median frame of the whole run (budget: 4 times).

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/transition_scene.h"
#include "bench/measure.h"
#include "core/game_state.h"
#include "core/java/java_reports.h"
#include "core/key_value.h"
#include "core/player/keys.h"
#include "data/level_table.h"
#include "drive/board_host.h"
#include "engine/scene/stage.h"
#include "home/level_start/keys.h"

namespace {

/// Won by the first shot; two of the first levels, the second of which "next" brings in place.
constexpr std::string_view easyLevel = R"(
shots 8
stars 10 20 30
order R R R R
grid
R R R R R R@ R R R R R R
)";
constexpr int firstLevel = 4;
/// The first level whose start dialog offers videos, and so the two-bubbles video in place of the gift video.
constexpr int videoLevel = 20;
constexpr std::string_view nextButton = "next_area/next_button";
constexpr std::string_view homePlay = "top_panel/play_button/play_button", twoBubbles = "video_box/add_bubbles_offer";
/// How long the video plays before the Java side reports it watched; the game draws on beneath it.
constexpr double videoSeconds = 3;
/// How long a scene is watched once the fade into it is over: its opening moves belong to the change.
constexpr double settlingSeconds = 1.5;
constexpr double longestChange = 30;

class Run {
public:
    Run() {
        driver_.launch();
        frame();  // the launch's first frame has a budget of its own
        frames_.clear();
    }

    /// Draws frames until `arrived` holds and then for a while more; the worst of them is the change's.
    void change(const std::string& name, const std::function<void()>& start, const std::function<bool()>& arrived) {
        const std::size_t first = frames_.size();
        start();
        for (double waited = 0; !(arrived() && !engine::stage().fading()) && waited < longestChange;) {
            waited += frame();
        }
        for (double waited = 0; waited < settlingSeconds;) waited += frame();
        worst_[name] = std::max(worst_[name], *std::max_element(frames_.begin() + first, frames_.end()));
    }

    void stay(double seconds) {
        for (double waited = 0; waited < seconds;) waited += frame();
    }

    drive::Driver& driver() { return driver_; }
    const std::vector<double>& frames() const { return frames_; }
    const std::map<std::string, double>& worst() const { return worst_; }

private:
    /// One step and one frame, paced as a display paces them, so that work on other threads has the time that it
    /// has in play; the simulated seconds that passed.
    double frame() {
        const auto start = std::chrono::steady_clock::now();
        frames_.push_back(bench::stepAndDrawMs(driver_, screen_));
        std::this_thread::sleep_until(start + std::chrono::duration<double>(engine::stepSeconds));
        return engine::stepSeconds;
    }

    drive::Driver driver_;
    engine::Offscreen screen_;
    std::vector<double> frames_;
    std::map<std::string, double> worst_;
};

bool on(drive::Driver& driver, std::string_view scene) {
    return driver.scene() == scene;
}

/// Shoots until the win panel offers `button`, and looks at it for a moment: opening it is a change of its own.
void winLevel(Run& run, std::string_view button) {
    drive::Driver& driver = run.driver();
    run.change(
        "win_panel", [] {},
        [&] {
            if (!driver.canTap(button) && drive::boardOnStage()->isAccepting()) driver.tap(engine::Vec2{360, 800});
            return driver.canTap(button);
        });
    run.stay(1);
}

/// From home, the level-start dialog's two-bubbles video, which fades straight into the level once it is watched.
void twoBubblesVideo(Run& run) {
    drive::Driver& driver = run.driver();
    replaceLevel(videoLevel, parseLevelFile(easyLevel));
    Key::currentLevel.set(videoLevel);
    Key::highestLevel.set(videoLevel);
    Key::showLevelStartDialog.set(true);
    LevelStartKey::offersTwoBubbles.set(true);
    PassDefaultInt("showTipsGuideIndex_", videoLevel + 1);
    JavaReports::sendVideoStatus(1);
    driver.tap(homePlay);
    run.stay(1.5);
    const int videoFrames = static_cast<int>(videoSeconds / engine::stepSeconds);
    run.change(
        "two_bubbles_to_level", [&] { driver.tap(twoBubbles); },
        [&, frames = 0]() mutable {
            if (++frames == videoFrames) JavaReports::sendVideoWatched();
            return on(driver, "level") && drive::boardOnStage()->isAccepting();
        });
}

void tour(Run& run) {
    drive::Driver& driver = run.driver();
    run.change(
        "launch_to_home", [] {}, [&] { return on(driver, "home"); });
    run.stay(2);

    for (const int level : {firstLevel, firstLevel + 1}) replaceLevel(level, parseLevelFile(easyLevel));
    PassDefaultInt("showTipsGuideIndex_", firstLevel + 2);  // no guides in the way
    Key::currentLevel.set(firstLevel);
    run.change(
        "home_to_level", [] { changeScene(TargetScenes::level); },
        [&] { return on(driver, "level") && drive::boardOnStage()->isAccepting(); });
    winLevel(run, nextButton);
    run.change(
        "level_to_next", [&] { driver.tap(nextButton); },
        [&] { return drive::boardOnStage() && drive::boardOnStage()->isAccepting(); });

    // The early levels' win panel has no way home, and "next" would go on from there into the next level.
    winLevel(run, nextButton);
    gameBackType = GameBackType::none;
    run.change(
        "level_to_home", [] { changeScene(TargetScenes::home); }, [&] { return on(driver, "home"); });
    run.stay(1);
    run.change(
        "home_to_ball_drop", [] { changeScene(TargetScenes::ballDrop); }, [&] { return on(driver, "ball-drop"); });
    run.stay(1);
    run.change(
        "ball_drop_to_home", [] { changeScene(TargetScenes::home); }, [&] { return on(driver, "home"); });
    run.stay(1);

    twoBubblesVideo(run);
    winLevel(run, nextButton);
    gameBackType = GameBackType::none;
    run.change(
        "level_to_home", [] { changeScene(TargetScenes::home); }, [&] { return on(driver, "home"); });
}

void sceneChanges(benchmark::State& state) {
    std::vector<double> frames;
    std::map<std::string, double> worst;
    for ([[maybe_unused]] auto iteration : state) {
        Run run;
        tour(run);
        frames.insert(frames.end(), run.frames().begin(), run.frames().end());
        for (const auto& [name, ms] : run.worst()) worst[name] = std::max(worst[name], ms);
    }
    std::ranges::nth_element(frames, frames.begin() + frames.size() / 2);
    const double median = frames[frames.size() / 2];
    state.counters["median_ms"] = median;
    for (const auto& [name, ms] : worst) state.counters[name] = ms / median;
}
BENCHMARK(sceneChanges)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
