/*
 * Checks the rules of lives against a fixed time, so that each case is plain arithmetic on a stamp
 * in seconds. A case lists lives, maximum, mode, stamp and, where it matters, the number of coin
 * packs.
 */
#include "core/player/lives.h"

#include <gtest/gtest.h>

namespace {

constexpr int now = 1'000'000;
using enum LivesMode;

struct Change {
    const char* what;
    Lives before, after;
};

TEST(Lives, ComeBackAndPeriodsEndWithTheClock) {
    // After 4000 seconds two lives are due, and the stamp jumps to now, which loses the remainder.
    // Three packs last 3 * 7200 = 21600 seconds; the pack count stays behind when the mode returns
    // to normal.
    const Change changes[] = {
        {"not yet", {2, 5, normal, now - 1799}, {2, 5, normal, now - 1799}},
        {"the rest of a period is dropped", {2, 5, normal, now - 4000}, {4, 5, normal, now}},
        {"filling up keeps the stamp", {4, 5, normal, now - 9000}, {5, 5, normal, now - 9000}},
        {"a clock set back", {1, 5, normal, now + 9000}, {1, 5, normal, now + 9000}},
        {"three packs last six hours", {1, 6, coinPacks, now - 21599, 3}, {1, 6, coinPacks, now - 21599, 3}},
        {"and then end with full lives", {1, 6, coinPacks, now - 21600, 3}, {6, 6, normal, now, 3}},
    };
    for (Change change : changes) {
        change.before.advance(now);
        EXPECT_EQ(change.before, change.after) << change.what;
    }
}

TEST(Lives, ACoinPackExtendsOnlyAPeriodOfCoinPacksThatStillRuns) {
    // A leftover count must not add to a new period: two packs cover 14400 seconds, so after 90000
    // the count starts again at 1.
    const Change changes[] = {
        {"running", {5, 5, coinPacks, now - 100, 1}, {5, 5, coinPacks, now - 100, 2}},
        {"run out unnoticed", {5, 5, coinPacks, now - 90000, 2}, {5, 5, coinPacks, now, 1}},
        {"long over", {5, 5, normal, now - 90000, 2}, {5, 5, coinPacks, now, 1}},
    };
    for (Change change : changes) {
        change.before.addCoinPackPeriod(now);
        EXPECT_EQ(change.before, change.after) << change.what;
    }
}

TEST(Lives, BuyingDuringAPeriodRestartsItInItsOwnMode) {
    Lives lives{1, 5, sixHours, now - 500};
    lives.buy(BuyLivesType::unlimitedDay, now);
    EXPECT_EQ(lives, (Lives{5, 5, sixHours, now}));

    // Outside a period, raising the maximum fills the lives but leaves the stamp alone.
    lives = {1, 5, normal, now - 500};
    lives.buy(BuyLivesType::raiseMaximum, now);
    EXPECT_EQ(lives, (Lives{6, 6, normal, now - 500}));
}

}  // namespace
