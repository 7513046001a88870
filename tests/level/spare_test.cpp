/*
 * Uses the spare popups and banners as objects of their own, built over a running level, where the
 * scene test reaches such operations through the scene. Each test enters a level first, because
 * the popups and banners are handed that scene. The checks then read the stored player data, the
 * sent calls and the nodes on the screen.
 */
#include "engine/io/store.h"
#include "level/spare/spare_banners.h"
#include "level/spare/spare_popups.h"
#include "level/win/win_panel.h"
#include "shop/free_coins/free_coins_popup.h"
#include "support/level_scene_test.h"

using namespace testing;

using LevelSpareTest = LevelSceneTest;

TEST_F(LevelSpareTest, PopupsOpenOnceAndDoWhatTheyOffer) {
    play(plainLevel, walledLevel(9));
    SparePopups popups(scene());
    popups.LateTipsNameLayer();
    // The second call must not put another popup on top, or the name field and button tapped below
    // would not be the sole ones.
    popups.LateTipsNameLayer();
    tapWhenThere("name_field");
    game->type("Mei");
    game->tap("ok_button");
    EXPECT_EQ(engine::store().getString("playerName"), "Mei");
    game->wait(1);

    const int coins = Key::coins.get();
    popups.showRankedPreprocessorLayer(50);
    tapWhenThere("ok_button");
    // Entering the level took a life, and the rank up gives it back.
    EXPECT_EQ(Key::lives.get(), 5);
    popups.SheLayerLeadFreeCollect();
    tapWhenThere("action_button");
    popups.showPlwomenUsLayer();
    game->wait(5);
    // The 50 coins of the rank up and 6 free ones, both counted once their flights are over.
    EXPECT_EQ(Key::coins.get(), coins + 56);
    EXPECT_THAT(game->takeSent(), Contains("pavexSendMessage 30"));
}

TEST_F(LevelSpareTest, TheDaysFirstWinHasASecondBanner) {
    play(plainLevel, walledLevel(9));
    SpareBanners banners(scene());
    banners.gameBgAni3();
    banners.SingleNodeLevelCentAni();
    game->wait(4);
    EXPECT_TRUE(LiveDefaultBool("bShowWDailyWin", false));
    EXPECT_FALSE(game->sees("win_body"));
    // The win panel's body appears on skipping; until then the banner keeps it hidden.
    game->tap("skip_button");
    EXPECT_TRUE(game->sees("win_body"));
}

TEST_F(LevelSpareTest, TheFreeCoinsPopupOpensOverALevelOnceAndLeavesWhenClosed) {
    play(plainLevel, walledLevel(9));
    scene().showFreeWetPrizeMoreLayer();
    scene().showFreeWetPrizeMoreLayer();
    game->wait(1);
    // Both calls lead to the same shared popup, now a child of the scene; closing it takes it out
    // and leaves the board accepting shots.
    EXPECT_EQ(GameFreeCoinsAndPutIl::getInstance()->parent(), &scene());
    game->tap("page_header/close_button");
    game->wait(1);
    EXPECT_EQ(GameFreeCoinsAndPutIl::getInstance()->parent(), nullptr);
    EXPECT_TRUE(board().isAccepting());
}

TEST_F(LevelSpareTest, TheWinPanelsSpareEffectsFindTheirArt) {
    play(plainLevel, walledLevel(9));
    GamePassLayer* panel = GamePassLayer::getInstance();
    panel->SpoonFireworksPlist();
    panel->showWinSpine();
    panel->runStarLightRelational(nodeIn(panel, "star_slot_2"), 1);
    game->wait(2);
}
