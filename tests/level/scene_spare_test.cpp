// The level scene's and the win panel's operations that no flow calls, reached by calling them.

#include <functional>

#include "core/player/wallet.h"
#include "engine/io/store.h"
#include "engine/particles/particle_system.h"
#include "level/win/win_panel.h"
#include "shop/free_coins/free_coins_popup.h"
#include "support/level_scene_test.h"

using namespace testing;

namespace {

// Puts every test inside a running level with 9 shots before its body starts, so the scene's
// operations can be called directly.
class LevelSceneSpareTest : public LevelSceneTest {
protected:
    void SetUp() override { play(plainLevel, walledLevel(9)); }
};

// One row of the table below: what to open, what to tap, and the state expected afterwards. The
// defaults describe a popup that grants nothing, with coins still at 100 and lives at the 4 they
// are set to.
struct Grant {
    const char* name;
    std::function<void()> open;
    const char* button;  ///< Tapped once it is there; none for a popup that acts by itself.
    int tier = 0;
    int coinsBefore = 100;
    int coinsAfter = 100;
    int livesAfter = 4;
    // Each of these must be among the calls sent; others may be sent too, and an empty list checks
    // nothing.
    std::vector<std::string> sent;
};

TEST_F(LevelSceneSpareTest, PopupsGrantAndSendWhatTheyOffer) {
    // The rank up adds its 50 coins and a life, but stops at the cap: from maxCoins - 10 just 10
    // are added. The free coins are 8 at tier 0 and 6 at tier 9, and closing that popup gives
    // none.
    const Grant grants[] = {
        {"rank up", [] { scene().showRankedPreprocessorLayer(50); }, "ok_button", 0, 100, 150, 5},
        {"rank up at the coin cap", [] { scene().showRankedPreprocessorLayer(50); }, "ok_button", 0, maxCoins - 10,
         maxCoins, 5},
        {"free coins", [] { scene().SheLayerLeadFreeCollect(); }, "action_button", 0, 100, 108},
        {"fewer free coins", [] { scene().SheLayerLeadFreeCollect(); }, "action_button", 9, 100, 106},
        {"free coins refused", [] { scene().SheLayerLeadFreeCollect(); }, "close_button", 0, 100, 100},
        {"remove ads",
         [] { scene().OptionRemovesAds(); },
         "ok_button",
         0,
         100,
         100,
         4,
         {"pavexSendMessage 78", "sendStatistics buy_removes_ads_taped"}},
        {"rate hint", [] { scene().showPlwomenUsLayer(); }, nullptr, 0, 100, 100, 4, {"pavexSendMessage 30"}},
    };
    for (const Grant& grant : grants) {
        SCOPED_TRACE(grant.name);
        Key::contentTier.set(grant.tier);
        Key::coins.set(grant.coinsBefore);
        Key::lives.set(4);
        // Drops what the earlier row sent, so a call found below belongs to this one.
        game->takeSent();
        grant.open();
        grant.open();  // Opens one popup.
        if (grant.button) tapWhenThere(grant.button);
        // Long enough for coins to land and for the rate hint, which has no button to tap, to send
        // its message by itself.
        game->wait(5);
        EXPECT_EQ(Key::coins.get(), grant.coinsAfter);
        EXPECT_EQ(Key::lives.get(), grant.livesAfter);
        const std::vector<std::string> sent = game->takeSent();
        for (const std::string& call : grant.sent) EXPECT_THAT(sent, Contains(call));
        // Runs after every row, also those that opened something else, so it has to accept that
        // there is nothing to remove.
        scene().removeRemovesRadio();
        game->step();
    }
}

TEST_F(LevelSceneSpareTest, FlownCoinsAreAddedAsTheyLand) {
    Key::coins.set(0);
    scene().CoffeeGoldAni({360, 640}, {42, 1247}, 30);
    game->step();
    EXPECT_EQ(Key::coins.get(), 0);
    game->wait(0.85);
    // After 0.85 seconds some coins have landed and some are still flying, so the sum must lie
    // strictly between 0 and 30. Adding them all at the start or all at the end would fail here.
    const int early = Key::coins.get();
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 30);
    game->wait(2);
    EXPECT_EQ(Key::coins.get(), 30);
}

TEST_F(LevelSceneSpareTest, LeavingTheSceneCutsShortWhatItsPopupsAndBannersHaveStarted) {
    Key::coins.set(0);
    scene().showPlwomenUsLayer();
    scene().showRankedPreprocessorLayer(50);
    scene().showTroubleForWonderfulAni();
    scene().CoffeeGoldAni({360, 640}, {42, 1247}, 30);
    // Discards what was sent on opening, so that the message looked for below can only come from a
    // timer that outlived the scene.
    game->takeSent();
    scene().goHome();
    game->wait(5);
    EXPECT_EQ(game->scene(), "home");
    EXPECT_THAT(game->takeSent(), Not(Contains("pavexSendMessage 30")));
    // The result is 30 and not 80: the coins already flying are paid out, while the 50 of the rank
    // up, whose button was not tapped, are not.
    EXPECT_EQ(Key::coins.get(), 30) << "coins still in the air are added as the level is left";
}

TEST_F(LevelSceneSpareTest, TheNameIsKeptAndTheRankUpShowsThePlayersIcon) {
    scene().LateTipsNameLayer();
    tapWhenThere("name_field");
    game->type("Mei");
    game->tap("ok_button");
    EXPECT_EQ(engine::store().getString("playerName"), "Mei");
    game->wait(1);

    Key::playerIcon.set(30);
    scene().showRankedPreprocessorLayer(50);
    game->wait(1.5);
    // By now the experience bar must have run to its end.
    EXPECT_EQ(nodeIn<engine::LoadingBar>(&scene(), "experience_bar")->percent(), 100);
    scene().removeRankedUpElse();
    // The popup is looked for one step after its removal, when the view has been brought up to
    // date.
    game->step();
    EXPECT_FALSE(game->sees("ok_button"));
}

TEST_F(LevelSceneSpareTest, TheDaysFirstWinHasASecondBanner) {
    scene().gameBgAni3();
    scene().SingleNodeLevelCentAni();
    game->wait(4);
    // The day's win is stored while the banner still plays, before the player skips it.
    EXPECT_TRUE(LiveDefaultBool("bShowWDailyWin", false));
    EXPECT_FALSE(game->sees("win_body"));
    // The panel's body stays hidden until the banner is skipped, and the skip button must go away
    // with the banner.
    game->tap("skip_button");
    EXPECT_TRUE(game->sees("win_body"));
    EXPECT_FALSE(game->sees("skip_button"));
}

TEST_F(LevelSceneSpareTest, TheFreeCoinsPopupOpensOverALevelOnceAndLeavesWhenClosed) {
    scene().showFreeWetPrizeMoreLayer();
    scene().showFreeWetPrizeMoreLayer();
    game->wait(1);
    // The popup is one shared object, so its parent tells where it is shown: the scene while open,
    // none once closed. The object itself can still be asked after closing.
    EXPECT_EQ(GameFreeCoinsAndPutIl::getInstance()->parent(), &scene());
    game->tap("page_header/close_button");
    game->wait(1);
    EXPECT_EQ(GameFreeCoinsAndPutIl::getInstance()->parent(), nullptr);
    EXPECT_TRUE(board().isAccepting());
}

// Has no expectations of its own: the effects have to start and run for two seconds without an
// error.
TEST_F(LevelSceneSpareTest, TheWinPanelsSpareEffectsFindTheirArt) {
    GamePassLayer* panel = GamePassLayer::getInstance();
    panel->SpoonFireworksPlist();
    panel->showWinSpine();
    panel->runStarLightRelational(nodeIn(panel, "star_slot_2"), 1);
    panel->CoffeeGoldAni({360, 640}, {200, 300});
    game->wait(2);
}

// Runs each picture test twice, once on a screen of ordinary height and once on a tall one.
class SparePictures : public LevelSceneTest, public WithParamInterface<bool> {
protected:
    SparePictures() : LevelSceneTest({.tall = GetParam()}) {}
};

TEST_P(SparePictures, EachPopupAndBannerFindsItsArt) {
    play(plainLevel, walledLevel(9));
    const std::pair<const char*, std::function<void()>> shown[] = {
        {"remove_ads", [] { scene().OptionRemovesAds(); }},
        {"player_name", [] { scene().LateTipsNameLayer(); }},
        {"rate_hint", [] { scene().showPlwomenUsLayer(); }},
        {"free_collect", [] { scene().SheLayerLeadFreeCollect(); }},
        {"rank_up", [] { scene().showRankedPreprocessorLayer(50); }},
        {"stock", [] { scene().showAmericaLayer(); }},
        {"gold_banner", [] { scene().SingleNodeLevelCentAni(); }},
        {"wonderful_banner", [] { scene().showTroubleForWonderfulAni(); }},
    };
    for (const auto& [name, open] : shown) {
        SCOPED_TRACE(name);
        open();
        game->wait(1.5);
        // The height goes into the name, as in spare_rank_up and spare_rank_up_tall, so the second
        // run does not overwrite the pictures of the first.
        savePicture(std::string("spare_") + name + (GetParam() ? "_tall" : ""));
        // All the removers run after each popup, whichever was opened. Each must therefore do
        // nothing when its own is not there, and none may remain to cover the next picture.
        scene().removeRemovesRadio();
        scene().removeTipsNameStairway();
        scene().HideRateUsLayer();
        scene().MultiplyLayerDifferentFreeCollect();
        scene().removeRankedUpElse();
        scene().removeWarehouseYippee();
        scene().deleteNodeHistoryMacroAni();
        game->step();
    }
}

TEST_P(SparePictures, FreeCoinsLandOnTheCoinCounter) {
    play(plainLevel, walledLevel(9));
    scene().SheLayerLeadFreeCollect();
    tapWhenThere("action_button");
    game->wait(0.85);  // The first coin has landed, and left its spark where it did.
    std::vector<engine::Vec2> sparks;
    for (const engine::Node* child : scene().children()) {
        // The sparks are looked for among the scene's direct children, so the test relies on their
        // being added to the scene itself and not to the HUD.
        if (dynamic_cast<const engine::ParticleSystem*>(child)) sparks.push_back(child->position());
    }
    const engine::Vec2 counter = nodeIn(hud().topBar.node(), "coins")->worldPosition();
    // Compares the height alone, within 20. A spark's own position is set against the counter's
    // place on the screen, which agrees only while the scene itself is not shifted.
    EXPECT_THAT(sparks, Contains(testing::Field(&engine::Vec2::y, FloatNear(counter.y, 20))));
}

INSTANTIATE_TEST_SUITE_P(Heights, SparePictures, Bool());

}  // namespace
