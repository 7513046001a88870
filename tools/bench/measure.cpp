/*
 * Steps and draws whatever the driver has on stage and turns the timings into counters on the
 * benchmark state. One sampling function serves both the frame benchmark and outside callers, and
 * keeps processor time apart from wall-clock time. The frame benchmark warms up first; after each
 * sample, with the benchmark's timer paused, it draws a bare reference frame and then the same
 * stage again with other batching.
 */
#include "bench/measure.h"

#include <algorithm>
#include <ctime>

#include "engine/gfx/texture.h"
#include "engine/scene/stage.h"

namespace bench {
namespace {

using namespace engine;

constexpr int warmUpFrames = 30;
constexpr double mebibyte = 1 << 20;

double milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Sorts its own copy, so the caller's samples keep their order. The index is rounded down: for 900
// values the 99th percentile is at index 890, as 899 * 99 / 100 is 890.01. The list must not be
// empty, or size() - 1 wraps round.
double percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

/// The least that a level could cost: a background and a board of bubbles, all from one texture.
class BareFrame {
public:
    void paint(Canvas& canvas) const {
        const DrawContext context{canvas};
        context.draw(texture_.get(), {{}, stage().designSize()}, {{0, 0}, {1, 1}});
        for (int cell = 0; cell < rows * columns; ++cell) {
            // Cells run along a row and then on to the next: cell 13 is column 1 of row 1, with
            // its corner at 60, 652.
            const Vec2 corner{cell % columns * bubble, boardBottom + cell / columns * rowHeight};
            context.draw(texture_.get(), {corner, {bubble, bubble}}, {{0, 0}, {0.1f, 0.1f}});
        }
    }

private:
    static constexpr PixelSize size{1024, 1024};
    static constexpr int rows = 12, columns = 12, bubble = 60, rowHeight = 52, boardBottom = 600;

    std::shared_ptr<Texture> texture_ = std::make_shared<Texture>(size, [] { return Image(size); });
};

struct Sample {
    double stepMs;
    double frameMs;
    FrameStats stats;
};

Sample stepAndDraw(drive::Driver& driver, Offscreen& screen) {
    const double start = milliseconds(CLOCK_MONOTONIC);
    const double processorStart = milliseconds(CLOCK_THREAD_CPUTIME_ID);
    double built = 0;
    driver.step();
    const FrameStats stats = screen.draw(stage().designSize(), [&](Canvas& canvas) {
        stage().draw(canvas);
        built = milliseconds(CLOCK_THREAD_CPUTIME_ID);
    });
    // The first value is this thread's processor time up to the end of the callback, plus the
    // arranging time that the screen reports; the second is wall-clock time for the step and the
    // whole drawing.
    return {built - processorStart + stats.arrangingMs, milliseconds(CLOCK_MONOTONIC) - start, stats};
}

}  // namespace

void measureFrames(benchmark::State& state, drive::Driver& driver) {
    Offscreen screen;
    for (int i = 0; i < warmUpFrames; ++i) stepAndDraw(driver, screen);

    const BareFrame bare;
    std::vector<double> stepMs, frameMs, bareMs;
    FrameStats most;
    int mostOnCards = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const Sample sample = stepAndDraw(driver, screen);
        stepMs.push_back(sample.stepMs);
        frameMs.push_back(sample.frameMs);
        // The call count keeps its maximum while the texture bytes are overwritten, so the last
        // frame's bytes are the ones reported.
        most = {.drawCalls = std::max(most.drawCalls, sample.stats.drawCalls),
                .textureBytes = sample.stats.textureBytes};

        state.PauseTiming();
        const double start = milliseconds(CLOCK_MONOTONIC);
        screen.draw(stage().designSize(), [&](Canvas& canvas) { bare.paint(canvas); });
        bareMs.push_back(milliseconds(CLOCK_MONOTONIC) - start);
        // Drawing changes nothing, so the same frame again tells how many calls a graphics card would make of it.
        screen.setBatching(Batching::asOnGraphicsCards);
        const FrameStats onCards = screen.draw(stage().designSize(), [](Canvas& canvas) { stage().draw(canvas); });
        mostOnCards = std::max(mostOnCards, onCards.drawCalls);
        // Must be set back before the next sample, whose frame time and draw_calls_here belong to
        // this renderer's batching.
        screen.setBatching(Batching::forThisRenderer);
        state.ResumeTiming();
    }

    state.counters["step_p99_ms"] = percentile(stepMs, 99);
    state.counters["frame_ms"] = percentile(frameMs, 50);
    state.counters["bare_ms"] = percentile(bareMs, 50);
    state.counters["frame_to_bare"] = percentile(frameMs, 50) / percentile(bareMs, 50);
    state.counters["draw_calls"] = mostOnCards;
    state.counters["draw_calls_here"] = most.drawCalls;
    state.counters["texture_mib"] = static_cast<double>(most.textureBytes) / mebibyte;
}

double stepAndDrawMs(drive::Driver& driver, Offscreen& screen) {
    return stepAndDraw(driver, screen).frameMs;
}

void measureSteps(benchmark::State& state, drive::Driver& driver) {
    // Counts this thread's processor time, so time spent waiting does not lower the result.
    const double start = milliseconds(CLOCK_THREAD_CPUTIME_ID);
    for ([[maybe_unused]] auto iteration : state) driver.step();
    const double simulatedMs = static_cast<double>(state.iterations()) * stepSeconds * 1e3;
    state.counters["times_real"] = simulatedMs / (milliseconds(CLOCK_THREAD_CPUTIME_ID) - start);
}

}  // namespace bench
