/*
 * Lets a seeded random player loose on the game and expects no fault or missing name, also with
 * garbled replies, a damaged save and reports from other threads. The last tests turn this round
 * and check that the same seed gives the same inputs and that a fault is noticed.
 */
#include "monkey/monkey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "core/player/keys.h"
#include "engine/base/missing.h"
#include "engine/scene/stage.h"
#include "monkey/fault.h"
#include "monkey/fuzz.h"

using namespace monkey;

namespace {

class MonkeySlow : public testing::TestWithParam<int> {};

std::string inputsOf(std::uint64_t seed) {
    std::ostringstream log;
    Monkey({.seed = seed, .log = &log}).play(150);
    return log.str();
}

}  // namespace

TEST_P(MonkeySlow, FindsNoFault) {
    Monkey monkey({.seed = static_cast<std::uint64_t>(GetParam())});
    monkey.play(1500);
    EXPECT_THAT(engine::missingNames(), testing::IsEmpty());
}

TEST_P(MonkeySlow, SurvivesGarbledRepliesAndADamagedSave) {
    fuzzReplies(GetParam());
    fuzzSave(GetParam());
}

TEST_P(MonkeySlow, SurvivesReportsFromOtherThreads) {
    reportFromThreads(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySlow, testing::Range(1, 7));

TEST(Monkey, ASeedRepeatsItsRun) {
    EXPECT_EQ(inputsOf(3), inputsOf(3));
}

TEST(Monkey, NoticesADebt) {
    Monkey monkey({.buys = false});
    // A negative stock is a state that play must not reach, so one input is enough to raise it.
    Key::birds.set(-1);
    EXPECT_THROW(monkey.play(1), Fault);
}

TEST(Monkey, NoticesADeadEnd) {
    drive::Driver game;
    game.show(engine::make<engine::Node>());
    Watchdog watchdog;
    // The scene never changes; the limit only ends the loop if the watchdog stays silent.
    EXPECT_THROW(for (int input = 0; input < 10'000; ++input) watchdog.check(game), Fault);
}
