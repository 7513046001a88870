// From the launch to the first frame, beyond opening the window. Budget: 300 ms.

#include "bench/measure.h"
#include "engine/scene/stage.h"

namespace {

constexpr int launches = 5;

void launchToFirstFrame(benchmark::State& state) {
    engine::Offscreen screen;
    for ([[maybe_unused]] auto iteration : state) {
        drive::Driver driver;
        driver.launch();
        screen.draw(engine::stage().designSize(), [](engine::Canvas& canvas) { engine::stage().draw(canvas); });
    }
}
BENCHMARK(launchToFirstFrame)
    ->Iterations(1)
    ->Repetitions(launches)
    ->DisplayAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

}  // namespace
