// The game's own first levels, played by following their pointers.

#include "app/transition_scene.h"
#include "support/level_scene_test.h"

namespace {

// The parameter is the screen: true plays on the tall one, and look() then adds "_tall" to the
// picture's name so that the two runs don't overwrite each other.
class Tutorials : public LevelSceneTest, public testing::WithParamInterface<bool> {
protected:
    Tutorials() : LevelSceneTest({.tall = GetParam()}) {}

    // Both keys are written before the fade, so the level scene opens on the wanted level whatever
    // the last one left in the save. A test can call this repeatedly to move from level to level.
    void start(int level) {
        Key::currentLevel.set(level);
        Key::highestLevel.set(level);
        fadeToScene(TargetScenes::level);
        game->step();
        waitForPlay();
        game->wait(1);
    }

    /// Starts a level past every play guide, and opens a tip on it.
    void startWithTip(int level, void (Guides::*open)()) {
        // This has to come before start(), because a level shows its play guide as it opens, and a
        // guide on screen would hold the board and get in the way of the tip.
        IntKey{"showPlayGuideIndex_"}.set(20);
        start(level);
        (hud().guides.*open)();
        game->wait(1);
    }

    void look(const std::string& name) { savePicture("tutorial_" + name + (GetParam() ? "_tall" : "")); }

    /// Fires the first shot straight up, and waits for the tip that follows it.
    void shootForTip() {
        // The gate alone is not enough: the tip may be up while the bubble still flies, so the
        // board must accept input again too. A timeout here leaves only this helper, and the
        // calling test goes on.
        shoot();
        ASSERT_TRUE(game->waitUntil([] { return hud().gates.tipsShowing && board().isAccepting(); }));
        game->wait(2.5);
    }

    // Taps the lantern where its kind says it stands. It works only while that lantern is full and
    // can be loaded for free; otherwise the tap opens an offer and the check fails.
    void loadLantern(BubbleType colour) {
        game->tap(hud().lanterns.find(colour)->kind.place);
        game->wait(2);
        EXPECT_TRUE(board().isLanternLoaded(colour));
    }
};

TEST_P(Tutorials, PlayGuidesHoldTheBoardUntilTheyAreClosed) {
    // The levels fall into two groups. On 1, 7 and 10 the guide dims the board and a tap on the
    // board closes it; on 0 and 3 there is no dimmer and the guide stays until it gets its own
    // input.
    for (const int level : {0, 1, 3, 7, 10}) {
        SCOPED_TRACE(level);
        start(level);
        const int shots = board().getRemainingBubbleCount();
        look(fillIn("guide_%d", level));
        EXPECT_NEAR(nodeIn(&hud().layer, "dimmer")->opacity(), level == 0 || level == 3 ? 0 : 100, 0.5);
        // This tap would normally fire. The unchanged bubble count shows that the guide swallowed
        // it, even where the same tap closed the guide.
        game->tap({360, 400});
        game->wait(1);
        EXPECT_EQ(board().getRemainingBubbleCount(), shots);
        EXPECT_EQ(hud().gates.playGuideShowing, level == 0 || level == 3);
        // The two guides that outlast the tap are closed in different ways: level 0 by its button,
        // level 3 by the back key.
        if (level == 0) game->tap("play_button");
        if (level == 3) game->back();
        game->wait(1);
        EXPECT_FALSE(hud().gates.playGuideShowing);
        // Only level 0 goes on to the second guide, which is opened by a direct call here.
        if (level != 0) continue;
        hud().guides.showDerivedGuidingLayer();
        game->wait(1);
        look("same_colour");
    }
}

TEST_P(Tutorials, APlayGuideKeepsItsDimmerUntilItGoesAtOnce) {
    start(1);
    engine::Node* dimmer = nodeIn(&hud().layer, "dimmer");
    EXPECT_FLOAT_EQ(dimmer->scaleX(), 1.61f);
    game->tap("play_button");
    // A tenth of a second after the tap the guide is still up, with its dimmer at full strength
    // rather than part way through a fade. By 0.3 seconds it is gone.
    game->wait(0.1);
    EXPECT_NEAR(dimmer->opacity(), 100, 0.5);
    EXPECT_TRUE(hud().gates.playGuideShowing);
    game->wait(0.2);
    EXPECT_FALSE(hud().gates.playGuideShowing);
}

TEST_P(Tutorials, TheSwapTipLetsNothingButASwapThrough) {
    start(2);
    game->wait(2);
    look("swap");
    const int shots = board().getRemainingBubbleCount();
    // A shot and the back key are both tried, and neither may spend a bubble while the tip waits.
    game->tap({360, 800});
    game->back();
    game->wait(1);
    EXPECT_EQ(board().getRemainingBubbleCount(), shots);
    // The one input that the tip lets through. The ready bubble is read a second later and again
    // after 2.2 more, so a swap that ran twice or turned back late would show as a changed kind.
    game->tap({544, 242});
    game->wait(1);
    const BubbleType ready = board().readyKind();
    game->wait(2.2);
    EXPECT_EQ(board().readyKind(), ready);
    // With the swap done the board is free again, so this shot does cost a bubble.
    shoot();
    EXPECT_EQ(board().getRemainingBubbleCount(), shots - 1);
}

TEST_P(Tutorials, TipsAboutTheBoardCloseByThemselves) {
    for (const int level : {5, 8, 15, 60}) {
        start(level);
        // On levels 5, 8 and 15 the tip is there once play starts; on level 60 it comes only after
        // the first shot.
        if (level == 60) shootForTip();
        EXPECT_TRUE(hud().gates.tipsShowing) << level;
        look(fillIn("tip_%d", level));
        // No input is given while waiting, so the tip can only have closed by itself.
        game->wait(10);
        EXPECT_FALSE(hud().gates.tipsShowing) << level;
    }
}

TEST_P(Tutorials, TheFirstShotFillsTheLanternsThatATipPointsAt) {
    using enum BubbleType;
    const std::pair<int, std::vector<BubbleType>> lessons[] = {
        {7, {green}}, {9, {red, green}}, {14, {blue}}, {16, {red, green, blue}}, {17, {yellow}}};
    // The save is prepared once, before the loop, and the levels then run in rising order on that
    // same save.
    IntKey{"showPlayGuideIndex_"}.set(10);
    BoolKey{"bFirstUseRed"}.set(false);
    // Across the five lessons eight lanterns are loaded (1 + 2 + 1 + 3 + 1), and the coins are
    // compared at the end to show that none of them was paid for.
    const int coins = Key::coins.get();
    for (const auto& [level, colours] : lessons) {
        SCOPED_TRACE(level);
        start(level);
        shootForTip();
        look(fillIn("tip_%d", level));
        for (const BubbleType colour : colours) loadLantern(colour);
        // Loading the lanterns ends the other lessons, but level 9 has one more step, so its tip
        // is still up after both red and green are loaded.
        EXPECT_EQ(hud().gates.tipsShowing, level == 9);
        if (level == 9) look("tip_9_fire");
    }
    EXPECT_EQ(Key::coins.get(), coins);
}

TEST_P(Tutorials, BeforeItsTipIsUpTheRedLessonLanternOpensItsOfferForNothing) {
    BoolKey{"bFirstUseRed"}.set(false);
    start(9);
    // The case exists only in the gap before the first shot, so the test stops if a tip is already
    // there.
    ASSERT_FALSE(hud().guides.hasTips());
    LanternSlot& red = hud().lanterns.find(BubbleType::red)->slot;
    // Filling the slot directly avoids the first shot, which would bring up the tip that this test
    // must do without.
    red.charge(BubbleType::red, 9, true);
    game->wait(2);
    ASSERT_TRUE(red.isFull && red.tipPending);
    // Read before the dialog opens and compared after its buy button was tapped: the red lantern
    // gets loaded and the price is nothing.
    const int coins = Key::coins.get();
    game->tap(hud().lanterns.find(BubbleType::red)->kind.place);
    game->wait(0.5);
    EXPECT_TRUE(scene().popups().boosterDialog);
    EXPECT_FALSE(red.tipPending);
    game->tap("buy_button");
    game->wait(2);
    EXPECT_TRUE(board().isLanternLoaded(BubbleType::red));
    EXPECT_EQ(Key::coins.get(), coins);
}

TEST_P(Tutorials, TheBlueLessonPointsWithTheThirdPointerAndATapBeforeItFillsEndsIt) {
    startWithTip(14, &Guides::ShowPlatformTyped);
    ASSERT_TRUE(hud().gates.tipsShowing);
    engine::Node* pointer = nodeIn(&hud().layer, "pointer_3");
    EXPECT_TRUE(pointer->visible());
    EXPECT_FALSE(nodeIn(&hud().layer, "pointer_1")->visible());
    // The lantern has not been filled, so the tap opens its offer instead of loading it, and that
    // also ends the lesson: pointer and gate are both gone half a second later.
    game->tap(hud().lanterns.find(BubbleType::blue)->kind.place);
    game->wait(0.5);
    EXPECT_TRUE(scene().popups().boosterDialog);
    EXPECT_FALSE(pointer->visible());
    EXPECT_FALSE(hud().gates.tipsShowing);
}

TEST_P(Tutorials, TheColourBubbleTipShutsEverythingElse) {
    // A known sum, compared at the end, so that neither the offer nor the colour shots can have
    // cost anything unnoticed.
    Key::coins.set(1000);
    start(11);
    look("tip_11");
    // Only the red lantern waits for the colour bubble; the others still open their offer.
    game->tap("green_lantern/green_lantern");
    EXPECT_TRUE(scene().popups().boosterDialog);
    // Closes the green lantern's offer. Left open, it would make the check after the red tap fail.
    scene().popups().boosterDialog->RecordGameBoostersBuyChainAni();
    game->wait(1);
    game->tap("red_lantern/red_lantern");
    EXPECT_FALSE(scene().popups().boosterDialog);
    game->tap("colour_tool");
    // One tap on the tool gives two colour shots in a row, so the ready kind is checked before
    // each.
    for (int shot = 0; shot < 2; ++shot) {
        ASSERT_TRUE(game->waitUntil([] { return board().isAccepting(); }));
        EXPECT_EQ(board().readyKind(), BubbleType::colourShot);
        shoot();
    }
    EXPECT_EQ(Key::coins.get(), 1000);
}

TEST_P(Tutorials, ANewToolIsFreeOnItsLevelUnderTheGuideHand) {
    // Set before the levels open, as the tools named by these keys are used further down.
    for (const BoolKey& key : {Key::fiveUnlocked, Key::sparklingUnlocked, Key::fireballUnlocked}) key.set(true);
    for (const auto& [level, tool] :
         {std::pair{18, Tool::fireball}, {21, Tool::bird}, {25, Tool::sparklingBlast}, {28, Tool::deleteFive}}) {
        SCOPED_TRACE(level);
        start(level);
        // Taken after the level has opened and compared after the tool was fired, so whatever the
        // start of the level grants is already in it and only the cost of the use is measured.
        const int stock = boosterStock(tool);
        look(fillIn("hand_%d", level));
        EXPECT_TRUE(hud().toolBar.hasGuideHand());
        game->tap(hud().toolBar.button(tool).widget()->name());
        game->wait(1);
        shoot();
        EXPECT_FALSE(hud().toolBar.hasGuideHand());
        EXPECT_EQ(boosterStock(tool), stock);
    }
}

TEST_P(Tutorials, TipsThatNoLevelStartOpensStillShowAndLetGo) {
    IntKey{"showPlayGuideIndex_"}.set(10);
    // The flag tells how the tip ends: true for those that go within ten seconds, false for those
    // on levels 3 and 6, which wait for a shot.
    for (const auto& [level, closesItself] : {std::pair{3, false}, {6, false}, {18, true}, {40, true}, {71, true}}) {
        SCOPED_TRACE(level);
        start(level);
        hud().guides.showTipsDisturbImageLayer();
        game->wait(1);
        EXPECT_TRUE(hud().gates.tipsShowing);
        look(fillIn("tip_%d", level));
        if (closesItself) game->wait(10);
        if (!closesItself) shoot();
        game->wait(1);
        EXPECT_FALSE(hud().gates.tipsShowing);
    }
}

TEST_P(Tutorials, TheWallBounceTipFollowsABounceOnEachSide) {
    startWithTip(3, &Guides::showTipsDisturbImageLayer);
    EXPECT_TRUE(hud().gates.aimTipActive);
    // One tap near the left edge, one near the right. The tip is active before each shot and off
    // half a second after it. It comes back once the board accepts again after the first bounce,
    // but not after the second.
    for (const float x : {100.f, 610.f}) {
        ASSERT_TRUE(game->waitUntil([] { return board().isAccepting(); }));
        EXPECT_TRUE(hud().gates.aimTipActive);
        game->tap({x, 600});
        game->wait(0.5);
        EXPECT_FALSE(hud().gates.aimTipActive);
    }
    ASSERT_TRUE(game->waitUntil([] { return board().isAccepting(); }));
    EXPECT_FALSE(hud().gates.aimTipActive);
}

// Bool() yields false and true, so each test above runs once on the normal screen and once on the
// tall one.
INSTANTIATE_TEST_SUITE_P(OnBothScreens, Tutorials, testing::Bool());

}  // namespace
