/*
 * Checks two sets of rules without a scene: which tools stand in the bar and what a tap on one
 * does, and how a lantern's bar fills, drains and is priced. The tool rules are plain functions of
 * the facts passed in. A lantern slot keeps state instead: a charge or drain sets a goal, and
 * repeated ticks move the shown value towards it.
 */
#include "level/hud/tools/tool_rules.h"

#include <gmock/gmock.h>

#include "level/hud/lanterns/lantern_rules.h"

using enum ShowBuyToolType;
using testing::ElementsAre;

TEST(ToolRules, TheBarHoldsAtMostFiveAndDropsTheSwapFirst) {
    // Super sight is offered as well but takes no place in the bar, so five tools are left and
    // exactly fill it.
    BarFacts facts{100, 100, {.colourBubble = true, .superSight = true, .superSwap = true}, true, true, true};
    EXPECT_THAT(toolsInBar(facts), ElementsAre(colourBubble, sparklingBlast, superSwap, deleteFive, fireball));
    facts.offers.bird = true;
    // The bird makes six, and the swap gives way although it is not the last in order.
    EXPECT_THAT(toolsInBar(facts), ElementsAre(colourBubble, sparklingBlast, bird, deleteFive, fireball));
    facts.offers.badBoon = facts.offers.death = facts.offers.darkPowers = true;
    // With eight candidates besides the swap, the first five stay; dark powers, delete five and
    // fireball fall off the end.
    EXPECT_THAT(toolsInBar(facts), ElementsAre(colourBubble, sparklingBlast, bird, badBoon, death));

    // The early levels keep their small bar when they are played again.
    EXPECT_THAT(toolsInBar({2, 100, {}, true, true, true}), ElementsAre(sparklingBlast));
    // A lone tool starts one slot further in when the flag is false, but the colour bubble keeps
    // slot 0 even then.
    EXPECT_EQ(placeTools({badBoon}, false).firstSlot, 1U);
    EXPECT_EQ(placeTools({badBoon}, true).firstSlot, 0U);
    EXPECT_EQ(placeTools({colourBubble}, false).firstSlot, 0U);
}

TEST(ToolRules, ATapDecidesByStockCoinsAndPeriod) {
    // The facts begin with stock, coins and price. 89 coins against a price of 90 open the store,
    // while exactly 90 buy. The last flag turns a stocked use into the dialog and a free use into
    // nothing, but leaves a purchase as it is.
    const std::pair<TapFacts, TapResult> cases[] = {
        {{0, 89, 90}, TapResult::openCoinStore},          {{0, 90, 90}, TapResult::buyOne},
        {{0, 90, 90, false, true}, TapResult::buyOne},    {{1, 0, 90}, TapResult::useStock},
        {{1, 0, 90, false, true}, TapResult::openDialog}, {{0, 0, 90, true}, TapResult::useFree},
        {{3, 900, 90, true, true}, TapResult::nothing},
    };
    for (const auto& [facts, result] : cases) EXPECT_EQ(decideTap(facts), result) << &facts - &cases[0].first;
    // The second number is the content tier: the price steps from 60 to 90 between tiers 4 and 5.
    EXPECT_EQ(toolPrice(colourBubble, 4), 60);
    EXPECT_EQ(toolPrice(colourBubble, 5), 90);
}

namespace {

// Ticks until the bar neither fills nor drains. A slot that never cleared these flags would keep
// the test here for good.
void settle(LanternSlot& slot) {
    while (slot.isFilling || slot.isDraining) slot.tick();
}

}  // namespace

TEST(LanternRules, AChargeAddsToWhatTheBarShows) {
    LanternSlot slot{.chargeRate = 0.3f};
    slot.charge(BubbleType::red, 30, false);
    for (int tick = 0; tick < 10; ++tick) slot.tick();
    // Arrives when ten ticks have brought the bar to 10. Its 22.5 are added to those 10 and not to
    // the first charge's goal, which gives 32.5.
    slot.charge(BubbleType::red, 30, true);
    settle(slot);
    EXPECT_NEAR(slot.shown, 10 + 22.5, 0.01);
    // From 32.5 the bar lacks 67.5. Two more charges must fall short of that, and the third must
    // fill it.
    for (int more = 0; more < 3; ++more) {
        EXPECT_FALSE(slot.isFull);
        slot.charge(BubbleType::red, 30, false);
        settle(slot);
    }
    EXPECT_TRUE(slot.isFull);
    slot.drain();
    settle(slot);
    EXPECT_EQ(slot.shown, 0);
}

TEST(LanternRules, AChargeThatComesWhileTheBarRunsDownLandsInOneTick) {
    LanternSlot slot{.chargeRate = 0.2f};
    slot.fillCompletely();
    settle(slot);
    slot.drain();
    for (int tick = 0; tick < 10; ++tick) slot.tick();
    ASSERT_EQ(slot.shown, 80);
    slot.charge(BubbleType::red, 30, false);
    // The bar had run down from 100 to 80 in ten ticks. The charge ends the draining and takes it
    // straight to 100, while the full event follows with the next tick.
    slot.tick();
    EXPECT_EQ(slot.shown, 100);
    EXPECT_FALSE(slot.isDraining);
    EXPECT_EQ(slot.tick(), LanternSlot::Event::becameFull);
}

TEST(LanternRules, TheLessonsOnCombiningWaitForFallenBubbles) {
    for (const auto& [colour, level, waits] : {std::tuple{BubbleType::red, 9, true},
                                               {BubbleType::green, 9, false},
                                               {BubbleType::green, 16, true},
                                               {BubbleType::blue, 16, false}}) {
        // With filling at once a single charge is enough despite the low rate, unless the lesson
        // for this colour and level waits for a fall.
        LanternSlot slot{.chargeRate = 0.1f, .fillAtOnce = true};
        slot.charge(colour, level, false);
        settle(slot);
        EXPECT_EQ(slot.isFull, !waits) << level;
        // This charge counts as coming from a fall. It completes the lessons that waited, and a
        // slot that was already full has to stay so.
        slot.charge(colour, level, true);
        // A lesson that waits for a fall fills to the brim, and no further.
        if (waits) {
            EXPECT_EQ(slot.barTarget, LanternSlot::fullBar) << level;
        }
        settle(slot);
        EXPECT_TRUE(slot.isFull && slot.tipPending) << level;
    }
}

TEST(LanternRules, PricesRiseWithTheContentTierAndYellowStaysCheaper) {
    // Tier, then the price of the red, green and blue lanterns, then the yellow one's.
    const std::array<std::array<int, 3>, 7> prices{
        {{1, 39, 39}, {2, 39, 39}, {3, 50, 50}, {4, 50, 50}, {5, 80, 60}, {10, 80, 60}, {11, 100, 60}}};
    // The tiers chosen lie at the steps between 2 and 3, 4 and 5, and 10 and 11. Up to tier 4
    // yellow costs the same as the others; from tier 5 it is cheaper, and it stays at 60 when they
    // reach 100.
    for (const auto& [tier, others, yellow] : prices) {
        for (const BubbleType colour : {BubbleType::red, BubbleType::green, BubbleType::blue}) {
            EXPECT_EQ(lanternPrice(colour, tier), others) << tier;
        }
        EXPECT_EQ(lanternPrice(BubbleType::yellow, tier), yellow) << tier;
    }
}
