/*
 * Plays through the prize boxes on the home screen: the star box that finished levels fill, and
 * the box earned at each tenth level, which opens free the first time and later for coins, videos
 * or an hour's wait. A test sets saved keys first, then arrives at the home screen, since arriving
 * is what credits stars and milestones. It then taps by node name, moves the clock or reports a
 * video, and reads the saved keys and labels. Waits matter throughout, because panels accept taps
 * only at certain points of their animations.
 */
#include "core/clock.h"
#include "core/java/java_reports.h"
#include "core/player/lives.h"
#include "core/sounds.h"
#include "drive/view.h"
#include "home/boxes/box_prizes.h"
#include "home/boxes/milestones.h"
#include "home/boxes/progress_boxes.h"
#include "support/rewards_test.h"

namespace {

constexpr std::string_view starBox = "star_box", milestoneBox = "milestone_box", idleBox = "idle_box/idle_box";
constexpr std::string_view claim = "claim_button", buy = "buy_button", video = "box_video_button";
constexpr std::string_view timer = "timer_group/clock_label";
constexpr BoolKey freeOpeningUsed{"avoi_model"};
constexpr engine::Vec2 onTheBox{360, 640};

class BoxesTest : public RewardsTest {
protected:
    // The stars earned are stored for level 2 because the player arrives at level 3, having just
    // finished it.
    void arriveWithStars(int inBox, int earned) {
        Key::boxStars.set(inBox);
        Key::levelStars(2).set(earned);
        BoolKey{"grou_host"}.set(true);
        arrive(3, GameBackType::next);
    }

    // The first arrival records the milestones passed so far, none at level 3. Without it the
    // second would look like an old save, whose milestones count as already opened.
    void earnMilestoneBox(int level = 10) {
        arrive(3);
        arrive(level, GameBackType::winPanelClosed);
        game->wait(1);
    }

    void claimBox() {
        // A failed assertion leaves only this helper; the test that called it goes on to its own
        // expectations.
        ASSERT_TRUE(game->waitUntil([this] { return game->canTap(claim); }));
        game->wait(0.5);
        hammer(claim);
        game->wait(4);
    }
};

TEST(MilestoneTest, CountsEveryTenthLevelAndTheLastOnlyBeyondIt) {
    // Level 35 has passed three tenths. Level 860 is the exception: it still counts 85, and only
    // 861 brings the 86th.
    for (const auto& [level, reached] : {std::pair{9, 0}, {10, 1}, {35, 3}, {859, 85}, {860, 85}, {861, 86}}) {
        EXPECT_EQ(milestonesReached(level, 0), reached) << level;
    }
}

TEST_P(BoxesTest, StarsFlyInWithInputLockedAndThenTheNextLevelStarts) {
    arriveWithStars(4, 2);
    // The save has all 6 stars at once, while the label still shows 4 until the flying stars land.
    EXPECT_EQ(Key::boxStars.get(), 6);
    EXPECT_EQ(game->textAt("star_count"), "4/20");
    EXPECT_TRUE(home().inputLocked());
    EXPECT_TRUE(game->waitUntil([this] { return game->textAt("star_count") == "6/20"; }));
    EXPECT_TRUE(game->waitUntil([this] { return game->scene() == "level"; }));
}

TEST_P(BoxesTest, AFullStarBoxHoldsThePlayerAndPaysOnce) {
    arriveWithStars(18, 3);
    game->wait(6);
    ASSERT_EQ(game->scene(), "home");
    // 18 + 3 would be 21, but the label stops at the 20 that fill the box.
    EXPECT_EQ(game->textAt("star_count"), "20/20");
    EXPECT_TRUE(game->sees("hint_arrow"));
    const int bubbles = Key::colourBubbles.get();

    hammer(starBox);
    game->wait(2);
    hammer(claim);
    game->wait(3.2);
    look("star_box_open");
    gameBackType = GameBackType::none;
    claimBox();

    EXPECT_EQ(Key::coins.get(), 23);
    EXPECT_EQ(Key::colourBubbles.get(), bubbles + 1);
    EXPECT_EQ(Key::boxStars.get(), 0);
    EXPECT_EQ(Key::boxesOpened.get(), 1);

    // The box is empty again, so a tap now opens its preview, whose button leads on to the level.
    tapAndSettle(starBox);
    look("star_box_preview");
    game->tap("preview_page/action_button");
    EXPECT_TRUE(game->waitUntil([this] { return game->scene() == "level"; }));
}

TEST_P(BoxesTest, TheLastStarBoxRepeatsAndOpensByATapOnItself) {
    Key::boxStars.set(20);
    Key::boxesOpened.set(149);
    arrive(3);
    game->tap(starBox);
    game->wait(1.6);
    game->tap(onTheBox);
    game->wait(3);
    claimBox();
    EXPECT_EQ(Key::coins.get(), 34);
    // The count does not move past 149, so this same box comes again.
    EXPECT_EQ(Key::boxesOpened.get(), 149);
}

TEST_P(BoxesTest, TheStarBoxTakesTapsFromItsSecondThirdSecondAndItsClaimSoundsAClosing) {
    Key::boxStars.set(20);
    arrive(3);
    game->tap(starBox);
    // A tap on the box at 1.25 seconds comes too early and is ignored; the 1.6 seconds of the test
    // above are late enough.
    game->wait(1.25);
    game->tap(onTheBox);
    game->wait(0.3);
    EXPECT_TRUE(game->sees(claim)) << "not opened yet";
    // Empties the list of sounds, so that what is found below was played by the claim.
    game->takeSounds();
    game->tap(claim);
    game->wait(0.5);
    EXPECT_FALSE(game->sees(claim)) << "opened";
    EXPECT_THAT(game->takeSounds(), testing::Contains(testing::StartsWith(std::string(Sounds::popupClose.name))));
}

TEST_P(BoxesTest, TheMilestonePanelClosesInAFrameAndThePreviewInAThirdOfASecond) {
    earnMilestoneBox();
    ASSERT_TRUE(game->sees(buy));
    game->tap("opening_page/close_button");
    game->wait(0.05);
    EXPECT_FALSE(home().boxes().panelShown());

    // Three stars do not fill the box, so tapping it shows the preview and not the opening page.
    Key::boxStars.set(3);
    arrive(3);
    game->tap(starBox);
    game->wait(1);
    game->tap("preview_page/close_button");
    // The two waits bracket the closing: still there after 0.2 seconds, gone after 0.4.
    game->wait(0.2);
    EXPECT_TRUE(home().boxes().panelShown());
    game->wait(0.2);
    EXPECT_FALSE(home().boxes().panelShown());
}

TEST_P(BoxesTest, ABoxAddsNoLifeBeyondTheMaximumOrToUnlimitedOnes) {
    Key::lives.set(4);
    // 4 + 3 is cut to the maximum of 5, and one more life then changes nothing.
    grantBoxPrize(BoxPrize::life, 3);
    grantBoxPrize(BoxPrize::life, 1);
    EXPECT_EQ(Key::lives.get(), 5);

    changeLives([](Lives& lives) { lives.startUnlimited(LivesMode::day, getAllRewrite()); });
    // Well below the maximum, so only the unlimited mode can keep the prize from being added.
    Key::lives.set(2);
    grantBoxPrize(BoxPrize::life, 1);
    EXPECT_EQ(Key::lives.get(), 2);
}

TEST_P(BoxesTest, TheFirstMilestoneBoxIsFreeAndItsBoxTakesNoTaps) {
    earnMilestoneBox();
    EXPECT_TRUE(game->sees("free_caption"));
    look("milestone_waiting");
    // Unlike the star box, this one is not opened by a tap on itself; nothing to claim appears.
    game->tap(onTheBox);
    game->wait(4);
    EXPECT_FALSE(game->sees(claim));

    hammer(buy);
    game->wait(2);
    look("milestone_open");
    game->tap(onTheBox);
    claimBox();
    EXPECT_EQ(Key::coins.get(), 60);
    // This count belongs to star boxes; milestone boxes are marked opened by their level instead.
    EXPECT_EQ(Key::boxesOpened.get(), 0);
    EXPECT_TRUE(MilestoneKey::opened(10).get());
    EXPECT_EQ(game->textAt("milestone_box/level_caption"), "Level  20");
}

TEST_P(BoxesTest, ALaterOneCostsThirtyCoinsOrLeadsToTheStore) {
    freeOpeningUsed.set(true);
    // One coin short of the price.
    Key::coins.set(29);
    earnMilestoneBox();
    look("milestone_priced");
    tapAndSettle(buy);
    ASSERT_TRUE(isShown(home().popups().coinStore));
    home().popups().coinStore->close();
    game->wait(1);

    Key::coins.set(70);
    hammer(buy);
    claimBox();
    // 70 - 30 for the box + 60 from it = 100.
    EXPECT_EQ(Key::coins.get(), 100);
}

TEST_P(BoxesTest, TwoVideosOpenIt) {
    freeOpeningUsed.set(true);
    earnMilestoneBox();
    game->tap(video);
    watchVideo();
    // The first video takes half an hour off the hour, and a few seconds have run since. The
    // prefix accepts 29:50 to 29:59.
    EXPECT_TRUE(game->textAt(timer).starts_with("00:29:5")) << game->textAt(timer);
    game->tap(video);
    watchVideo();
    claimBox();
    EXPECT_EQ(Key::coins.get(), 60);
    EXPECT_FALSE(Key::idleBoxRunning.get());
}

TEST_P(BoxesTest, AVideoThatComesWhileItWaitsCountsForItWhoeverAskedForIt) {
    freeOpeningUsed.set(true);
    earnMilestoneBox();
    // No video button was tapped before this one, yet the waiting box takes its half hour.
    watchVideo();
    EXPECT_TRUE(game->textAt(timer).starts_with("00:29:5")) << game->textAt(timer);
}

TEST_P(BoxesTest, ABoughtBoxsClaimAppearsWholeAndAVideoOpenedOnePopsIn) {
    freeOpeningUsed.set(true);
    const auto claimScaleSoonAfter = [this](bool byVideo) {
        // The second call uses level 20, because the box of level 10 has been claimed by then.
        earnMilestoneBox(byVideo ? 20 : 10);
        if (byVideo) {
            // Leaves ten minutes of the hour, less than a video takes off, so a single one opens
            // the box.
            game->moveClock(secondsPerHour - 600);
            game->tap(video);
            JavaReports::sendVideoWatched();
        } else {
            Key::coins.set(30);
            hammer(buy);
        }
        game->wait(1.35);
        const auto shown = drive::visibleNodesAt(claim);
        // The -1 stands for a claim button that is missing or there twice, and fails the checks
        // below.
        return shown.size() == 1 ? shown.front()->scaleX() : -1.0f;
    };
    EXPECT_FLOAT_EQ(claimScaleSoonAfter(false), 1);
    claimBox();
    const float popping = claimScaleSoonAfter(true);
    // Caught in the middle of its growth: already visible, not yet at full size.
    EXPECT_GT(popping, 0.1f);
    EXPECT_LT(popping, 1);
}

TEST_P(BoxesTest, ItOpensForNothingWhenTheHourEndsOnScreen) {
    freeOpeningUsed.set(true);
    earnMilestoneBox();
    tapAndSettle("opening_page/close_button");
    look("idle_box");
    tapAndSettle(idleBox);
    game->moveClock(secondsPerHour);
    game->wait(1.1);
    EXPECT_EQ(game->textAt(timer), "00:00:00");
    // The player has no coins, so the box can open only because its hour is over.
    hammer(buy);
    claimBox();
    EXPECT_EQ(Key::coins.get(), 60);
}

TEST_P(BoxesTest, AnHourThatEndsUnseenLeavesOnlyTheWayToTheNextMilestone) {
    // Level 13 earns the box of level 10 and leaves the progress at 13 of 20.
    earnMilestoneBox(13);
    tapAndSettle("opening_page/close_button");
    // The hour ends with the panel closed, so the box goes without paying and the coins stay at 0.
    game->moveClock(secondsPerHour);
    game->wait(1.1);
    EXPECT_FALSE(game->sees(idleBox));

    tapAndSettle(milestoneBox);
    EXPECT_EQ(game->textAt("progress_label"), "13 / 20");
    look("box_choice");
    hammer("choice_panel/close_button");
    game->wait(1);
    EXPECT_FALSE(game->sees("choice_panel"));
    EXPECT_EQ(Key::coins.get(), 0);
}

TEST_P(BoxesTest, AnOldSaveGetsNoBoxesForMilestonesAlreadyPassed) {
    // There is no earlier arrival here, so the three milestones below 35 are recorded as reached
    // and opened, and no panel comes up.
    arrive(35, GameBackType::winPanelClosed);
    EXPECT_FALSE(home().boxes().panelShown());
    EXPECT_EQ(MilestoneKey::reached.get(), 3);
    EXPECT_TRUE(MilestoneKey::opened(30).get());
}

TEST_P(BoxesTest, TheOpenFreeOfferPaysItsVideoAfterItHasClosed) {
    arrive(7);
    home().boxes().showHmnBoxOpenFreeArchitecture();
    game->wait(2);
    look("box_open_free");
    // The tap closes the offer before the video is reported, so the prize must not depend on the
    // panel being open.
    tapAndSettle("open_free_button");
    watchVideo();
    EXPECT_EQ(Key::coins.get(), 11);
}

TEST_P(BoxesTest, TheSpareBoxArtIsThereAndTheFirstTwoRewardsComeInBelowTheBox) {
    arriveWithStars(18, 3);
    game->wait(6);
    EXPECT_TRUE(home().boxes().getNecessaryBoxPlist());
    hammer(starBox);
    game->wait(2);
    hammer(claim);
    game->wait(3.2);
    GameTreasureLongestSubset::getInstance()->showTorontoLastPos();
    // Long enough for the slots to finish their rise of 40, from -250 to -210.
    game->wait(1.5);
    look("star_box_rewards_below");
    for (const auto& [slot, x] : {std::pair{"tool_1", -107.27f}, {"tool_2", 112.73f}}) {
        engine::Node* reward = nodeIn(GameTreasureLongestSubset::getInstance(), slot);
        EXPECT_TRUE(reward->visible());
        EXPECT_FLOAT_EQ(reward->scaleX(), 0.8f);
        // They come in at y -250 and rise a little.
        EXPECT_NEAR(reward->position().x, x, 0.01) << slot;
        EXPECT_NEAR(reward->position().y, -210, 0.01) << slot;
    }
}

TEST_P(BoxesTest, OfTheSpareFlightsOnlyTheCoinsCredit) {
    arrive(3);
    const int coins = Key::coins.get();
    home().CoffeeGoldAni2({360, 640}, {33, 1231}, 40);
    home().collectFanAni({360, 640}, {33, 1231}, 40);
    game->wait(2.5);
    // Both flights carry 40, so a sum of 80 would mean that the second one pays as well.
    EXPECT_EQ(Key::coins.get(), coins + 40);
    EXPECT_FALSE(home().inputLocked());
}

// Runs each BoxesTest twice, with the parameter false and true; MilestoneTest takes none and runs
// once.
INSTANTIATE_TEST_SUITE_P(Screens, BoxesTest, testing::Bool(), RewardsTest::screenName);

}  // namespace
