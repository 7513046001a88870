/*
 * Checks the level's rules as plain functions, with no scene or running game: backgrounds, aiming
 * poses, the free spin, failure offers, win plans, unlocks and notices. Most cases sit on both
 * sides of a border, so a limit moved by one shows up. Only the failure schedules carry state, in
 * a history that is passed from one failure to the next.
 */
#include <gmock/gmock.h>

#include "level/endings/continue_rules.h"
#include "level/endings/failure_offers.h"
#include "level/scene/backdrop.h"
#include "level/scene/shooter_panda.h"
#include "level/win/win_plan.h"

using testing::ElementsAre;

namespace {

/// The numbers of the failures, out of `count` in one level, that make this offer due.
std::vector<int> failuresThatArm(bool FailureOffers::*offer, int level, int count, Lives lives = {}) {
    // One history serves the whole run, because the schedules depend on how many failures came
    // before.
    FailureHistory history;
    std::vector<int> numbers;
    for (int failure = 1; failure <= count; ++failure) {
        if (countFailure(history, level, lives).*offer) numbers.push_back(failure);
        // Clears the running offers after each failure, so the next one is judged by the counts in
        // the history and not by an offer still running.
        history.limitedOfferRuns = history.starterPackRuns = history.smallStarterPackRuns = false;
    }
    return numbers;
}

}  // namespace

// Four pictures take turns: 39 / 10 = 3 gives the fourth, and 40 / 10 = 4 wraps round to the
// first. The flag picks the folder and leaves the turn alone.
TEST(LevelRules, BackgroundsTakeTurnsEveryTenLevels) {
    EXPECT_EQ(backgroundFile(9, false), "bg1280/img_bg1.jpg");
    EXPECT_EQ(backgroundFile(10, false), "bg1280/img_bg2.jpg");
    EXPECT_EQ(backgroundFile(39, true), "bg1440/img_bg4.jpg");
    EXPECT_EQ(backgroundFile(40, true), "bg1440/img_bg1.jpg");
}

// The borders lie at 0.35 and 0.7 on both sides, and an angle exactly on one takes the pose
// further out: -0.7 is far left, -0.69 is left.
TEST(LevelRules, PoseBordersBelongToTheOuterPose) {
    using enum AimPose;
    for (const auto& [radians, pose] : std::vector<std::pair<float, AimPose>>{
             {-0.7f, farLeft}, {-0.69f, left}, {-0.35f, left}, {0.34f, centre}, {0.35f, right}, {0.7f, farRight}}) {
        EXPECT_EQ(poseFor(radians), pose) << radians;
    }
}

TEST(LevelRules, FreeSpinWaitsTwoDaysAndNeverAcrossNewYear) {
    EXPECT_EQ(secondsToFreeSpin(1000, 1000), 172800);
    // 172799 of the 172800 seconds have passed, so one is left. Past the end the result stays at 0
    // and does not go negative.
    EXPECT_EQ(secondsToFreeSpin(1000, 173799), 1);
    EXPECT_EQ(secondsToFreeSpin(1000, 200000), 0);
    // Here the present moment lies before the last spin, as when the count of days starts again
    // with the year. The spin is then free at once instead of waiting almost a year.
    EXPECT_EQ(secondsToFreeSpin(365 * secondsPerDay, secondsPerDay), 0);
}

TEST(LevelRules, FailuresArmEachOfferOnItsOwnSchedule) {
    using Offers = FailureOffers;
    // Due every tenth failure from the first on, but six times at most: the 61st of these 70 arms
    // nothing.
    EXPECT_THAT(failuresThatArm(&Offers::starterPack, 5, 70), ElementsAre(1, 11, 21, 31, 41, 51));
    EXPECT_THAT(failuresThatArm(&Offers::smallStarterPack, 49, 35), ElementsAre(10, 21, 32));
    EXPECT_THAT(failuresThatArm(&Offers::smallStarterPack, 50, 35), ElementsAre());
    // The gap grows by ten each time, 10, 20, 30, 40, and then stays at 40, so 145 follows 105.
    EXPECT_THAT(failuresThatArm(&Offers::colourBubble, 5, 150), ElementsAre(5, 15, 35, 65, 105, 145));
    // First at the second failure and then every 51, from level 21 on; level 20 gets none.
    EXPECT_THAT(failuresThatArm(&Offers::birdBundle, 21, 110), ElementsAre(2, 53, 104));
    EXPECT_THAT(failuresThatArm(&Offers::birdBundle, 20, 110), ElementsAre());
    EXPECT_THAT(failuresThatArm(&Offers::coinsAndBooster, 45, 9), ElementsAre(2, 4));
    EXPECT_THAT(failuresThatArm(&Offers::limited, 52, 9), ElementsAre(1, 2, 3));
    EXPECT_EQ(failuresThatArm(&Offers::limited, 259, 20).size(), 10u);
    // Needs a player with no lives left, and comes at the first failure alone. During an unlimited
    // day an empty count arms nothing.
    EXPECT_THAT(failuresThatArm(&Offers::livesBundle, 47, 3, {.count = 0}), ElementsAre(1));
    EXPECT_THAT(failuresThatArm(&Offers::livesBundle, 47, 3, {.count = 0, .mode = LivesMode::day}), ElementsAre());
}

TEST(LevelRules, WinPlanPaysThePiggyBankByStars) {
    constexpr int ordinary = 14, hard = 15;
    // The balance and the flight are checked apart because they do not follow each other: one row
    // raises 40 to 110 with no coins flying. A bank whose flag is false keeps its 40, and a
    // balance stops at 500 whether it starts at 450 or is already full.
    const struct {
        int level, stars;
        PiggyState piggy;
        int balance;
        bool fly;
        float reveal;
    } cases[] = {
        {ordinary, 3, {false, 40, 0}, 40, false, 2.3f}, {ordinary, 1, {true, 40, 0}, 50, true, 1.8f},
        {hard, 2, {true, 40, hard}, 100, true, 2.3f},   {ordinary, 3, {true, 40, hard}, 110, false, 2.3f},
        {hard, 3, {true, 450, 0}, 500, true, 3.5f},     {ordinary, 0, {true, 500, 0}, 500, false, 1.5f},
    };
    for (const auto& [level, stars, piggy, balance, fly, reveal] : cases) {
        const WinPlan plan = planWin(level, stars, piggy);
        EXPECT_EQ(plan.piggyBalance, balance);
        EXPECT_EQ(plan.coinsFly, fly) << balance;
        EXPECT_FLOAT_EQ(plan.revealSeconds, reveal) << balance;
    }
}

TEST(LevelRules, PreLevelBoostersEachWaitForAWinOfTheirOwn) {
    const Unlocks shooterTools{.deleteFive = true, .sparklingBlast = true, .fireball = true};
    EXPECT_EQ(unlockedBy(16, {}), Unlocks{});
    // A late win hands over all the shooter tools still lacking at once, whereas a win at level 16
    // gives nothing.
    EXPECT_EQ(unlockedBy(40, {}), shooterTools);
    // The result holds just what this win adds: the tools passed in as already unlocked are not
    // repeated.
    EXPECT_EQ(unlockedBy(41, shooterTools), Unlocks{.lightning = true});
    EXPECT_EQ(unlockedBy(20, shooterTools), Unlocks{});
    // At level 70 nothing is made up for, even with every booster still lacking.
    EXPECT_EQ(unlockedBy(70, {}), Unlocks{});
    EXPECT_EQ(unlockedBy(22, {.fireball = true, .lightning = true}), Unlocks{.addBubbles = true});
}

TEST(LevelRules, NoticeShowsTheFirstBoosterThatApplies) {
    using enum ShowBuyToolType;
    EXPECT_EQ(noticeAfter(11, {}), std::nullopt);
    EXPECT_EQ(noticeAfter(15, {}), (BoosterNotice{superSwap, true}));
    EXPECT_EQ(noticeAfter(90, {}), (BoosterNotice{death, true}));
    EXPECT_EQ(noticeAfter(20, {.fireball = true}), BoosterNotice{bird});
    EXPECT_EQ(noticeAfter(40, {.deleteFive = true, .fireball = true}), BoosterNotice{deleteFive});
    // An empty notice is not the same as none: level 17 gives a notice that names no booster,
    // level 11 gives no value at all.
    EXPECT_EQ(noticeAfter(17, {}), BoosterNotice{});
}
