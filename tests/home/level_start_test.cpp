/*
 * Runs the home scene's level-start dialog through a simulated game, from the tap on the play
 * button to the level's transition. The cases share saved keys as their state: they set them up
 * first, then arrive at a level and open the dialog, since the dialog is judged by what those keys
 * held at that moment. The fixture's helpers put an easy level in place of the real one, so that a
 * case decides for itself whether the swap booster is offered. Results are read from three sides:
 * the keys written, the messages sent and the nodes on screen.
 */
#include "core/ui/button.h"
#include "data/level_table.h"
#include "home/level_start/dialog.h"
#include "home/level_start/keys.h"
#include "home/shell/level_launcher.h"
#include "support/home_test.h"

using namespace testing;

namespace {

class LevelStartTest : public HomeTest {
protected:
    static constexpr std::string_view swap = "swap_seat/swap_seat", lightning = "lightning_seat/lightning_seat",
                                      video = "video_gift_box/video_gift_box", close = "start_panel/close_button";

    LevelStartTest() : HomeTest({.server = "none"}) {
        Key::showLevelStartDialog.set(true);
        Key::lightningUnlocked.set(true);
    }

    // Level indexes count from zero, so 13 is the fourteenth level. The level has to be replaced
    // before arrive(), because the dialog takes its offers from the level's data.
    void arriveAt(int levelIndex, bool offersSwap = true) {
        LevelFile file = parseLevelFile(easyLevel);
        file.level.header.offers.superSwap = offersSwap;
        replaceLevel(levelIndex, file);
        arrive(levelIndex);
    }

    // Returns with the dialog settled. Cases that must act while it is still opening call
    // arriveAt() and tap the play button themselves.
    void open(int levelIndex, bool offersSwap = true) {
        arriveAt(levelIndex, offersSwap);
        tapAndSettle(homePlay);
    }
};

}  // namespace

// Index 4 is the fifth level. With no lives left the tap must still lead to the transition at
// once, with no dialog and no lives check in between.
TEST_F(LevelStartTest, PlayGoesStraightInUpToTheFifthLevelEvenWithoutLives) {
    Key::lives.set(0);
    Key::livesStamp.set(getAllRewrite());
    arrive(4);
    game->tap(homePlay);
    EXPECT_EQ(game->scene(), "transition");
    EXPECT_THAT(game->takeSent(), IsSupersetOf({"pavexSendMessage 20005", "sendStatistics game_target_play_taped"}));
}

TEST_F(LevelStartTest, AChoiceIsRememberedButUsedOnlyWhereItIsOffered) {
    Key::superSwaps.set(2);
    open(13);
    game->tap(swap);
    EXPECT_TRUE(Key::useSwap.get());

    // The flag reads false where the swap is not offered and true again at the next level that
    // offers it, though nobody tapped the swap a second time. The choice must therefore be kept
    // apart from the flag that the level uses.
    open(14, false);
    EXPECT_FALSE(Key::useSwap.get());
    EXPECT_FALSE(game->canTap(swap));

    open(15);
    EXPECT_TRUE(Key::useSwap.get());
    EXPECT_TRUE(game->sees("hard_frame"));
    game->tap("play_box/play_button");
    EXPECT_THAT(game->takeSent(), Contains("pavexSendMessage 20016"));
    EXPECT_TRUE(game->waitUntil([&] { return game->scene() == "level"; }));
}

TEST_F(LevelStartTest, AnEmptyStockIsSoldAndBoughtLightningIsChosen) {
    Key::lightnings.set(0);
    Key::coins.set(1000);
    open(13);
    tapAndSettle(lightning);
    ASSERT_TRUE(isShown(home().popups().boosterDialog));

    // The purchase is reported directly instead of being tapped through the shop. Its price of 135
    // comes off the coins, 1000 - 135 = 865, and the bought booster is chosen without another tap.
    home().updateCertainlyToolState(ShowBuyToolType::lightning, 135, 2);
    game->wait(4);
    EXPECT_EQ(game->textAt("lightning_seat/stock_box/mub"), "3");
    EXPECT_TRUE(Key::useLightning.get());
    EXPECT_EQ(game->textAt("top_panel/coin_panel/coin_count"), "865");
}

TEST_F(LevelStartTest, InAFreePeriodBoostersNeedNoStockAndNoVideo) {
    Key::freeBoostersType.set(1);
    Key::freeBoostersStamp.set(getAllRewrite());
    open(13);
    game->tap(swap);
    EXPECT_TRUE(Key::useSwap.get());
    EXPECT_FALSE(game->canTap(video));
}

// Choosing is free while the period lasts, but the level starts a day later, when it is over. The
// stock of 0 must then stay 0 and not fall to -1.
TEST_F(LevelStartTest, ABoosterChosenJustBeforeAFreePeriodEndsLeavesNoDebt) {
    Key::lightnings.set(0);
    Key::freeBoostersType.set(1);
    Key::freeBoostersStamp.set(getAllRewrite());
    open(13);
    game->tap(lightning);
    game->moveClock(secondsPerDay);
    game->tap("play_box/play_button");
    // The flag is cleared only after the play button has been tapped, so the stock is read once
    // that has happened; an earlier look would prove nothing.
    ASSERT_TRUE(game->waitUntil([] { return !Key::useLightning.get(); }));
    EXPECT_EQ(game->scene(), "level");
    EXPECT_EQ(Key::lightnings.get(), 0);
}

// The swap is free beforehand, so the video has only the lightning left to grant. The button then
// rests for an hour, and when it answers again with both boosters free it brings the notice
// instead.
TEST_F(LevelStartTest, TheBoosterVideoGrantsWhatIsNotFreeYetOnceAnHour) {
    allowVideos();
    Key::freeSwap.set(true);
    open(13);
    game->tap(video);
    watchVideo();
    EXPECT_TRUE(Key::freeLightning.get());
    EXPECT_TRUE(game->sees("lightning_free_badge"));
    EXPECT_FALSE(game->canTap(video));
    EXPECT_THAT(game->takeSent(), IsSupersetOf({"onEvent request_video_ad 21", "sendStatistics video_rewarded_21"}));

    game->moveClock(secondsPerHour);
    game->step();
    game->tap(video);
    EXPECT_TRUE(isShown(home().popups().noVideoNotice));
}

TEST_F(LevelStartTest, TheGiftVideoStartsTheLevelUnlessTheDialogWasClosed) {
    allowVideos();
    open(20);
    game->tap("gift_start_button");
    // The video is asked for first and finishes after the dialog is gone, so its end must not
    // start a level.
    tapAndSettle(close);
    watchVideo();
    EXPECT_EQ(game->scene(), "home");

    open(20);
    game->tap("gift_start_button");
    // The end of the video is sent by hand and followed by a single step, so that the transition
    // is still the current scene when it is checked.
    JavaReports::sendVideoWatched();
    game->step();
    EXPECT_EQ(game->scene(), "transition");
    EXPECT_EQ(Key::levelGift.get(), -1);
    // Two videos were watched in this case, yet the count is 1: the one that ended after closing
    // does not count.
    EXPECT_EQ(LevelStartKey::giftVideosToday.get(), 1);
}

TEST_F(LevelStartTest, AGuideHoldsTheDialogUntilItsBoosterIsTakenEvenOneThatIsFreeAlready) {
    for (const bool alreadyFree : {false, true}) {
        // The first round marks the guide as shown, so the flag is put back for the second one to
        // see it again.
        setTheatreBool("bShowSwapGuide", false);
        Key::freeSwap.set(alreadyFree);
        open(16);
        // The pointer is placed by the booster row and kept out of sight; the free mark shows.
        engine::Node* frame = nodeIn(GameCreationLayer::getInstance(), "guide_frame");
        EXPECT_EQ(nodeIn(frame, "pointer_1")->position(), (engine::Vec2{437, 455}));
        EXPECT_FALSE(nodeIn(frame, "pointer_1")->visible());
        const engine::Node* panel = nodeIn(GameCreationLayer::getInstance(), "start_panel", "start_panel");
        // The pointer is compared in the panel's own coordinates, which makes the check
        // independent of where the panel stands on screen. It must lie less than 40 units from the
        // third slot.
        const engine::Vec2 offThirdSlot =
            panel->toLocal(nodeIn(frame, "pointer_1")->worldPosition()) - engine::Vec2{72.31f, -123.78f};
        EXPECT_LT(std::hypot(offThirdSlot.x, offThirdSlot.y), 40);
        EXPECT_TRUE(game->sees("guide_free_mark"));
        // The back key is ignored while the guide is up, and so are the close button and the other
        // booster; only the swap leads on.
        game->back();
        EXPECT_FALSE(game->canTap(close));
        EXPECT_FALSE(game->canTap(lightning));
        tapAndSettle(swap);
        EXPECT_TRUE(Key::freeSwap.get());
        EXPECT_TRUE(game->canTap(close));
    }
    // The flag is not reset this time, so the dialog opens without a guide and can be closed at
    // once.
    open(16);
    EXPECT_TRUE(game->canTap(close));
}

TEST_F(LevelStartTest, ClosingBeforeTheGuideAppearsKeepsItForTheNextOpening) {
    arriveAt(16);
    game->tap(homePlay);
    // After 0.2 s the dialog is still opening and its guide has not come up, so the back key may
    // close it without marking the guide as shown.
    game->wait(0.2);
    game->back();
    game->wait(1);
    EXPECT_FALSE(LiveDefaultBool("bShowSwapGuide", false));
    // This key press opens the settings, which shows that the dialog no longer takes the back key.
    // The next one closes them again.
    game->back();
    EXPECT_TRUE(home().settings().isOpen());
    game->wait(1);
    game->back();
    game->wait(1);

    tapAndSettle(homePlay);
    EXPECT_TRUE(game->sees("description"));
}

TEST_F(LevelStartTest, TheSwitchedOffWatchOfferHasAGuideOnlyOnceItIsEnabled) {
    Key::superSights.set(3);
    open(13);
    EXPECT_FALSE(game->sees("offer_button"));
    EXPECT_FALSE(LevelStartKey::watchGuideShown.get());
    EXPECT_FALSE(LevelStartKey::openFreeGuideShown.get());
    game->back();
    game->wait(1);

    arriveAt(13);
    game->tap(homePlay);
    // Enabled between the tap and the wait, because the guide is decided while the dialog opens.
    // With open() the button would come on too late.
    nodeIn<engine::Widget>(GameCreationLayer::getInstance(), "watch_box", "video_button")->setEnabled(true);
    game->wait(1);
    EXPECT_TRUE(LevelStartKey::watchGuideShown.get());
    engine::Node* frame = nodeIn(GameCreationLayer::getInstance(), "guide_frame");
    EXPECT_EQ(nodeIn(frame, "pointer_1")->position(), (engine::Vec2{380, 520}));
    EXPECT_FALSE(game->sees("guide_free_mark"));
    EXPECT_FALSE(game->canTap(close));
    tapAndSettle("offer_button");
    EXPECT_FALSE(game->sees("offer_button"));
    tapAndSettle(close);
    // Taking the offer uses one of the three: 3 - 1 = 2.
    EXPECT_EQ(Key::superSights.get(), 2);
}

TEST_F(LevelStartTest, HoldingAnOfferDarkensItsPictureUntilTheFingerLifts) {
    // With both guides already shown, none comes up to catch the presses below.
    LevelStartKey::watchGuideShown.set(true);
    LevelStartKey::openFreeGuideShown.set(true);
    open(13);
    engine::Node* dialog = GameCreationLayer::getInstance();
    auto* watchButton = nodeIn<engine::Widget>(dialog, "watch_box", "video_button");
    // The two offers are switched off: bring them on screen.
    nodeIn(dialog, "watch_box")->parent()->setVisible(true);
    nodeIn(dialog, "watch_box")->setVisible(true);
    watchButton->setEnabled(true);
    engine::Node* gift = nodeIn(dialog, "open_free_panel", "figure_box")->children().front();
    nodeIn(dialog, "open_free_panel")->setVisible(true);
    gift->setVisible(true);

    const std::vector<std::tuple<engine::Widget*, engine::Node*>> offers{
        {watchButton, nodeIn(watchButton, "watch1")},
        {nodeIn<engine::Widget>(dialog, "open_free_panel", "video_button"), gift}};
    for (const auto& [button, picture] : offers) {
        const engine::Vec2 at = button->worldPosition();
        game->press(at);
        // The tint goes to the picture inside the button and not to the button itself. Lifting the
        // finger takes the offer, which leaves its button disabled.
        EXPECT_EQ(picture->color(), pressedTint);
        EXPECT_EQ(button->color(), engine::white);
        game->release(at);
        EXPECT_EQ(picture->color(), engine::white);
        EXPECT_FALSE(button->enabled());
    }
    EXPECT_EQ(nodeIn(watchButton, "watch2")->color(), engine::white);
}

TEST_F(LevelStartTest, TheTitleAndNumberStandByTheDigitsOfTheNumber) {
    // The number shown is the index plus one, so the pairs stand on both sides of a new digit: 9
    // and 10, then 99 and 100. Title and number move left together, by 8 and then by 7, and stay
    // 103.37 apart, as in 82.29 + 21.08.
    const std::vector<std::tuple<int, float, float>> places{
        {8, -21.08f, 82.29f}, {9, -29.08f, 74.29f}, {98, -29.08f, 74.29f}, {99, -36.08f, 67.29f}};
    for (const auto& [levelIndex, titleX, numberX] : places) {
        open(levelIndex);
        const auto& dialog = *home().launcher().dialog();
        EXPECT_NEAR(dialog.find("level_caption")->position().x, titleX, 0.01) << levelIndex;
        EXPECT_NEAR(dialog.find("start_level_number")->position().x, numberX, 0.01) << levelIndex;
        EXPECT_NEAR(dialog.find("start_level_number")->position().y, 505, 0.01) << levelIndex;
        tapAndSettle(close);
    }
}

TEST_F(LevelStartTest, OnlyAnOfferedBoosterHasItsStateNodesAndStockAndTheSwapFollowsTheBubbleArt) {
    for (const bool newBubbles : {false, true}) {
        Key::newBubbles.set(newBubbles);
        for (const bool offersSwap : {false, true}) {
            open(13, offersSwap);
            engine::Node* dialog = home().launcher().dialog();
            const auto look = [&](std::string_view seat, std::string_view part) {
                return nodeIn<engine::Widget>(dialog, seat, seat, part);
            };
            // At most one of the two looks is visible: none without an offer, the first with the
            // old bubbles and the second with the new ones. The first stays enabled with the offer
            // even when the new art hides it.
            EXPECT_EQ(look("swap_seat", "offered_look")->visible(), offersSwap && !newBubbles);
            EXPECT_EQ(look("swap_seat", "swap_new_look")->visible(), offersSwap && newBubbles);
            EXPECT_EQ(look("swap_seat", "offered_look")->enabled(), offersSwap);
            EXPECT_EQ(look("swap_seat", "stock_box")->visible(), offersSwap);
            EXPECT_TRUE(look("lightning_seat", "lightning_glint")->enabled());
            EXPECT_TRUE(game->sees("lightning_seat/lightning_seat/stock_box"));
            tapAndSettle(close);
        }
    }
}

TEST_F(LevelStartTest, TheBlueCubJoinsFromTheThirteenthLevel) {
    // Index 11 is the twelfth level and 12 the thirteenth, the two sides of the limit.
    for (const auto& [levelIndex, shown] : std::vector<std::pair<int, bool>>{{11, false}, {12, true}}) {
        open(levelIndex);
        EXPECT_EQ(home().launcher().dialog()->find("blue_cub")->visible(), shown) << levelIndex;
        tapAndSettle(close);
    }
}

TEST_F(LevelStartTest, TheWatchOffersLightTurnsOnceInTwentySecondsHoweverOftenTheDialogIsAttached) {
    for (int visit = 0; visit < 2; ++visit) {
        open(13);
        engine::Node* light = nodeIn(home().launcher().dialog(), "watch_box", "picture_holder", "light");
        const float before = light->rotation();
        game->wait(5);
        // One turn in 20 s is 18 degrees a second, so 5 s give 90. If each opening started another
        // turn on top of the last, the second visit would measure about 180.
        EXPECT_NEAR(light->rotation() - before, 90, 1) << visit;
        tapAndSettle(close);
    }
}

TEST_F(LevelStartTest, AHardLevelsSkullsStandInTheFrameFromTheMomentItOpens) {
    arriveAt(15);
    game->tap(homePlay);
    // Only a tenth of a second after the tap, so the skulls must be there from the start and not
    // appear once the dialog has settled.
    game->wait(0.1);
    engine::Node* dialog = home().launcher().dialog();
    EXPECT_TRUE(game->sees("hard_skulls"));
    EXPECT_TRUE(nodeIn(dialog, "left_skull_place")->children().front()->visible());
    EXPECT_TRUE(nodeIn(dialog, "right_skull")->children().back()->visible());
}
