#pragma once

#include <benchmark/benchmark.h>

#include "drive/driver.h"

namespace bench {

/// Steps and draws what is on stage, once for each iteration, and reports:
///   step_p99_ms    processor time to step and to build the batches, 99th percentile   (budget: 2)
///                  (without the time that the renderer takes to draw them)
///   frame_ms       the whole frame, median
///   bare_ms        a level-sized frame of one batch, drawn in turn with it, median
///   frame_to_bare  their ratio                                                        (budget: 2.5)
///   draw_calls     the most in a frame, batched as on a graphics card                 (budget: 15, at most 50)
///   draw_calls_here  the same, batched for this renderer (on the processor: more calls, fewer samples)
///   texture_mib    textures held at the end                                           (budget: 96)
void measureFrames(benchmark::State& state, drive::Driver& driver);

/// One step and the frame after it, in milliseconds of real time.
double stepAndDrawMs(drive::Driver& driver, engine::Offscreen& screen);

/// Steps without drawing, and reports `times_real`: simulated time over real time (budget: 200).
void measureSteps(benchmark::State& state, drive::Driver& driver);

}  // namespace bench
