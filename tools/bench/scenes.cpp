// The scenes as a player usually has them: their frames, what building one takes (budget: 50 ms), and whether
// anything grows over 200 plays.

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>

#include "app/transition_scene.h"
#include "bench/measure.h"
#include "core/player/keys.h"
#include "drive/board_host.h"
#include "engine/scene/stage.h"

namespace {

constexpr int usualLevel = 120, framesMeasured = 600, plays = 200, warmUpPlays = 40;
constexpr double mebibyte = 1 << 20;
/// Within the cold start's wait of 3 s, before home is built.
constexpr double coldStartParsed = 2.5;

void reach(int level) {
    Key::currentLevel.set(level);
    Key::highestLevel.set(level);
    Key::lives.set(5);
}

void enter(const std::function<void(double)>& wait, TargetScenes scene, int level = usualLevel) {
    reach(level);
    fadeToScene(scene);
    wait(scene == TargetScenes::level ? 10 : 2);
}

void enter(drive::Driver& driver, TargetScenes scene, int level = usualLevel) {
    enter([&driver](double seconds) { driver.wait(seconds); }, scene, level);
}

void keepShooting() {
    ParameterLayerRiver* board = drive::boardOnStage();
    board->schedule("shoot", 1, [board, x = 0](float) mutable {
        x = (x + 170) % 600;
        if (board->isAccepting()) board->onTouch({60.F + static_cast<float>(x), 800});
    });
}

double residentMebibytes() {
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / mebibyte;
}

/// A level of a few shots, and home again: 27 seconds.
void playOnce(const std::function<void(double)>& wait, int play) {
    enter(wait, TargetScenes::level, usualLevel + play);
    keepShooting();
    wait(15);
    enter(wait, TargetScenes::home);
}

/// The memory is that of the whole process: run this alone (--benchmark_filter=manyPlaysUndrawn) to leave the
/// renderer out.
void manyPlaysUndrawn(benchmark::State& state) {
    drive::Driver driver;
    driver.launch();
    int play = 0;
    for ([[maybe_unused]] auto iteration : state) {
        playOnce([&driver](double seconds) { driver.wait(seconds); }, play);
        if (++play == warmUpPlays) state.counters["memory_mib_early"] = residentMebibytes();
    }
    state.counters["memory_mib"] = residentMebibytes();
    state.counters["times_real"] = benchmark::Counter(27.0 * plays, benchmark::Counter::kIsRate);
}
BENCHMARK(manyPlaysUndrawn)->Iterations(plays)->Unit(benchmark::kMillisecond);

/// The textures that the renderer holds over as many plays, with a frame drawn each second (budget: 96 MiB).
void manyPlaysDrawn(benchmark::State& state) {
    drive::Driver driver;
    driver.launch();
    engine::Offscreen screen;
    std::size_t textureBytes = 0;
    const auto waitDrawing = [&](double seconds) {
        for (double waited = 0; waited < seconds; waited += 1) {
            driver.wait(std::min(1.0, seconds - waited));
            textureBytes =
                screen.draw(engine::stage().designSize(), [](engine::Canvas& canvas) { engine::stage().draw(canvas); })
                    .textureBytes;
        }
    };
    int play = 0;
    for ([[maybe_unused]] auto iteration : state) {
        playOnce(waitDrawing, play);
        if (++play == warmUpPlays) state.counters["texture_mib_early"] = static_cast<double>(textureBytes) / mebibyte;
    }
    state.counters["texture_mib"] = static_cast<double>(textureBytes) / mebibyte;
}
BENCHMARK(manyPlaysDrawn)->Iterations(plays)->Unit(benchmark::kMillisecond);

/// The first visit after a launch, with all the steps of its fade: the scene is built for the first time, once the
/// cold start's wait has parsed the files ahead. Ending the run, which waits for any picture still being decoded
/// ahead, is no part of it.
void buildScene(benchmark::State& state, TargetScenes scene) {
    std::optional<drive::Driver> driver;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        driver.reset();
        driver.emplace();
        driver->launch();
        driver->wait(coldStartParsed);
        reach(usualLevel);
        state.ResumeTiming();
        fadeToScene(scene);
        driver->wait(0.6);
    }
}
BENCHMARK_CAPTURE(buildScene, home, TargetScenes::home)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(buildScene, level, TargetScenes::level)->Iterations(10)->Unit(benchmark::kMillisecond);

void sceneDrawn(benchmark::State& state, TargetScenes scene) {
    drive::Driver driver;
    driver.launch();
    enter(driver, scene);
    if (scene == TargetScenes::level) {
        keepShooting();
    } else {
        enter(driver, scene);  // the day's first visit lies under the daily-reward popup
    }
    bench::measureFrames(state, driver);
}
BENCHMARK_CAPTURE(sceneDrawn, home, TargetScenes::home)->Iterations(framesMeasured)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sceneDrawn, level, TargetScenes::level)->Iterations(framesMeasured)->Unit(benchmark::kMillisecond);

}  // namespace
