/*
 * Checks the home scene's decisions as plain functions of their arguments, without launching a
 * game. Each test builds the facts or counters that a rule reads, calls it and compares the
 * result. No state is shared between the tests, so they can run in any order.
 */
#include <gmock/gmock.h>

#include "home/gifts/gift_cards.h"
#include "home/level_start/start_boosters.h"
#include "home/shell/return_rules.h"
#include "home/shell/top_bar.h"

using Kind = ShowBuyToolType;

TEST(HomeRules, TheReturnStepIsTheFirstThatIsDue) {
    using enum GameBackType;
    using Step = ReturnStep;
    // A row often sets several facts at once to show which one wins. With reason `next`, level 12
    // gives `rateUs` although the milestone box is due, and level 20 gives the box. With reason
    // `none` even a due box and daily reward lead to nothing.
    const std::vector<std::pair<ReturnFacts, Step>> cases{
        {{.reason = none, .milestoneBoxDue = true, .dailyRewardDue = true}, Step::nothing},
        {{.reason = none, .farmGuideDue = true, .wardrobeGuideDue = true}, Step::farmGuide},
        {{.reason = next, .levelIndex = 12, .wardrobeGuideDue = true}, Step::wardrobeGuide},
        {{.reason = next, .levelIndex = 12, .milestoneBoxDue = true}, Step::rateUs},
        {{.reason = next, .levelIndex = 12, .rateAnswered = true}, Step::levelStart},
        {{.reason = next, .levelIndex = 20, .milestoneBoxDue = true}, Step::milestoneBox},
        {{.reason = next, .levelIndex = 20, .dailyRewardDue = true}, Step::piggyBank},
        {{.reason = winPanelClosed, .levelIndex = 19, .dailyRewardDue = true}, Step::dailyLogin},
        {{.reason = winPanelClosed, .levelIndex = 19}, Step::nothing},
        {{.reason = levelFailed, .lives = 0, .dailyRewardDue = true}, Step::livesShop},
        {{.reason = levelFailed, .lives = 0, .unlimitedLives = true, .dailyRewardDue = true}, Step::dailyLogin},
        {{.reason = replayWithoutLives, .lives = 0}, Step::livesShop},
        {{.reason = replayWithoutLives, .lives = 1, .dailyRewardDue = true}, Step::nothing},
        {{.reason = wardrobe, .dailyRewardDue = true}, Step::levelStart},
        {{.reason = replay, .dailyRewardDue = true}, Step::dailyLogin},
        {{.reason = replay, .levelIndex = 12}, Step::levelStart},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(nextReturnStep(cases[i].first), cases[i].second) << i;
}

TEST(HomeRules, ThePiggyBankAsksLessOftenEachTime) {
    // The extra parentheses keep commas inside the braces from splitting the macro's arguments.
    EXPECT_FALSE((PiggyPrompts{.byLevel = 1}.due(49)));
    EXPECT_TRUE((PiggyPrompts{.byLevel = 1}.due(50)));
    EXPECT_TRUE((PiggyPrompts{.active = true, .gold = 300}.due(0)));
    EXPECT_FALSE((PiggyPrompts{.active = true, .gold = 500, .byGold = 2}.due(800)));
    EXPECT_TRUE((PiggyPrompts{.plain = true, .byLevel = 1}.due(6)));
    // The 300 gold makes the difference: the same prompts without it are due at level 6 already,
    // yet here level 50 is not enough.
    EXPECT_FALSE((PiggyPrompts{.plain = true, .gold = 300, .byLevel = 1}.due(50)));
}

TEST(HomeRules, ALevelsOwnOffersTakeTheSlotsOfTheUnlockedBoosters) {
    EXPECT_EQ(slotsFor({}, true, false),
              (BoosterSlots{{{Kind::superSwap, false}, {Kind::lightning, true}, {Kind::addBubbles, false}}}));
    EXPECT_EQ(slotsFor({.superSwap = true, .badBoon = true}, true, true),
              (BoosterSlots{{{Kind::superSwap, true}, {Kind::badBoon, true}, {Kind::addBubbles, true}}}));
    EXPECT_EQ(slotsFor({.superSwap = true, .death = true, .darkPowers = true}, true, true),
              (BoosterSlots{{{Kind::superSwap, true}, {Kind::lightning, true}, {Kind::death, true}}}));
    // `darkPowers` takes no slot, but it turns the flag of `addBubbles` false, which was true with
    // the same two arguments beside `badBoon`.
    EXPECT_EQ(slotsFor({.darkPowers = true}, true, true)[2], (BoosterSlot{Kind::addBubbles, false}));
}

TEST(HomeRules, CoinsCountDownByATenthOfTheGapAndThenByOne) {
    // From 1000 to 910 the gap is 90, so the first step takes 9, then 81 gives 8, 73 gives 7 and
    // 66 gives 6. Below a gap of ten a tenth rounds to nothing, hence the steps of one. The limit
    // of 100 entries ends the loop if the count stalls or overshoots.
    std::vector<int> shown{1000};
    while (shown.back() != 910 && shown.size() < 100) shown.push_back(countDownStep(shown.back(), 910));
    EXPECT_THAT(std::vector(shown.begin(), shown.begin() + 5), testing::ElementsAre(1000, 991, 983, 976, 970));
    EXPECT_EQ(shown.back(), 910);
}

TEST(HomeRules, MostGiftCardsAreSmall) {
    engine::Random random;
    std::vector<int> values(10'000);
    std::ranges::generate(values, [&] { return drawCardValue(random); });
    EXPECT_EQ(std::ranges::min(values), 1);
    EXPECT_EQ(std::ranges::max(values), 100);
    // With a chance of 70% the count strays by about 46 in 10,000 draws, so a margin of 200 hardly
    // ever fails by luck.
    EXPECT_NEAR(std::ranges::count_if(values, [](int value) { return value <= 20; }), 7000, 200);
    EXPECT_NEAR(std::ranges::count_if(values, [](int value) { return value > 80; }), 1000, 150);
}
