/*
 * Checks what depends on time: the fixed steps that the runtime makes out of frame times, the
 * timers and the simulated clock that follow those steps, and the ticker that fires each second.
 * Sixty steps make a second. The random generator is tested here too.
 */
#include "engine/base/random.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/second_ticker.h"
#include "engine/stage_fixture.h"

using namespace engine;

using Time = StageTest;

TEST_F(Time, SlowFramesCatchUpToACapAndTheBackgroundStandsStill) {
    EXPECT_EQ(runtime.advance(0.01), 0);
    // The 0.01 left from the call before counts: 0.051 seconds hold three steps of 1/60.
    EXPECT_EQ(runtime.advance(0.041), 3);
    EXPECT_EQ(runtime.advance(5), Runtime::maxStepsPerFrame);

    scene->after(0, writing("ran"));
    runtime.enterBackground();
    EXPECT_EQ(runtime.advance(1), 0);
    steps(3);
    EXPECT_EQ(log, "");
    runtime.enterForeground();
    EXPECT_EQ(runtime.advance(stepSeconds), 1);
    EXPECT_EQ(log, "ran");
}

TEST_F(Time, AnIntervalTimerCarriesItsRemainderAndSchedulingAgainOnlyChangesIt) {
    int calls = 0;
    // Calls with the right interval add 1 and others 1000, so one sum checks both number and
    // argument.
    const auto count = [&](float seconds) { calls += seconds == 0.01f ? 1 : 1000; };
    scene->schedule("tick", 0.01f, count);
    steps(60);
    EXPECT_EQ(std::exchange(calls, 0), 100);

    scene->schedule("tick", 0.5f, count);
    steps(60);
    // Two calls at the new interval; had the old timer stayed, its calls would show in the units.
    EXPECT_EQ(calls, 2000);
}

TEST_F(Time, ATimerStopsAtOnceInItsOwnCallback) {
    scene->unschedule("absent");
    // This interval falls due some 16 times within one step, yet the callback must run once.
    scene->schedule("tick", 0.001f, [&](float) {
        log += "x";
        scene->unschedule("tick");
    });
    steps(5);
    EXPECT_EQ(log, "x");
    EXPECT_FALSE(scene->scheduled("tick"));
}

TEST_F(Time, ASimulatedClockFollowsTheStepsAndCanBeMoved) {
    wallClock().simulate({2027, 12, 31, 23, 59, 58});
    // Days count from 0, so the last day of a common year is 364.
    EXPECT_EQ(wallClock().local().dayOfYear(), 364);
    steps(120);
    EXPECT_EQ(wallClock().local(), (DateTime{2028, 1, 1, 0, 0, 0}));
    wallClock().advance(-86400);
    EXPECT_EQ(wallClock().local(), (DateTime{2027, 12, 31, 0, 0, 0}));
}

TEST(SecondTicker, FiresOncePerSecondOfStepsAndDropsTheExcess) {
    // Steps of 0.3 reach a second at the fourth call, with 1.2. Carrying the 0.2 over would make
    // later firings come sooner than 600 * 4 calls.
    const std::pair<float, int> cases[] = {{static_cast<float>(stepSeconds), 60}, {0.01f, 100}, {0.3f, 4}};
    for (const auto& [seconds, callsPerFiring] : cases) {
        SecondTicker ticker;
        int calls = 0;
        int firings = 0;
        for (; firings < 600; ++calls) {
            if (!ticker.add(seconds)) continue;
            ++firings;
            EXPECT_NEAR(ticker.restart(), seconds * static_cast<float>(callsPerFiring), 1e-5) << seconds;
        }
        EXPECT_EQ(calls, 600 * callsPerFiring) << seconds;
    }
}

TEST(Random, ASeedRepeatsItsSequenceUnlessTheSaltDiffers) {
    Random generator(0);
    // The shift keeps the top 31 bits, which fit a non-negative int.
    EXPECT_EQ(generator.next(), 0xe220a8397b1dcdafULL >> 33);

    const auto firstAfterReseeding = [&] {
        generator.reseed(42);
        return generator.next();
    };
    const int first = firstAfterReseeding();
    EXPECT_EQ(firstAfterReseeding(), first);
    generator.salt(2);
    EXPECT_NE(firstAfterReseeding(), first);
    EXPECT_EQ(generator.below(0), 0);
}
