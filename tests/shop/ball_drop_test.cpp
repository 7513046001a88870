/*
 * Plays the ball drop scene as a player would and checks what each drop costs, what it pays and
 * which buttons work meanwhile. Tests set the saved counts, enter a fresh scene, tap the drop
 * button and then either move the ball to a chosen bin or let it fall by itself. Prizes are read
 * back from the saved keys, which outlive the scene, so some checks compare with the value before
 * the drop. The last tests cover purchases and popups that the scene hosts.
 */
#include "shop/bonus/ball_drop_scene.h"

#include <map>

#include "app/transition_scene.h"
#include "core/clock.h"
#include "core/java/java_reports.h"
#include "core/player/keys.h"
#include "core/store_items.h"
#include "engine/anim/rig.h"
#include "engine/scene/stage.h"
#include "online/promo/promo_button.h"
#include "shop/bonus/drop_rules.h"
#include "shop/free_coins/free_coins_popup.h"
#include "support/test_host.h"

namespace {

class BallDrop : public HostTest {
protected:
    // The counts are saved before the scene is created, so that it starts out with them.
    void enter(int freeDrops, int coins) {
        Key::freeDrops.set(freeDrops);
        Key::coins.set(coins);
        engine::stage().replaceScene(GameJackpotScene::createScene());
        game->step();
    }
    engine::Node* node(const char* name) const { return engine::stage().scene()->find(name); }
    /// Drops the ball, and waits until it has been let go.
    void drop() {
        game->tap("drop_button");
        game->wait(0.35);
    }
    /// Puts the falling ball just above a bin's floor.
    void steerInto(int bin) {
        // Bins count from 0 and panels from 1, so bin 4 is panel_5.
        node("drop_ball")->setPosition(node(("panel_" + std::to_string(bin + 1)).c_str())->position());
    }
    GameJackpotScene* scene() const {
        for (engine::Node* child : engine::stage().scene()->children()) {
            if (auto* layer = dynamic_cast<GameJackpotScene*>(child)) return layer;
        }
        return nullptr;
    }
    // The drop button can be tapped again only after the drop has ended, by a prize or by a
    // refund.
    bool waitUntilReady() {
        return game->waitUntil([&] { return game->canTap("drop_button"); }, 40);
    }
    // Sums the stock behind all ten draws, so a booster won shows up whichever one was drawn.
    static int boostersHeld() {
        int held = 0;
        for (int draw = 0; draw < 10; ++draw) held += boosterStock(boosterOfDraw(draw));
        return held;
    }
};

}  // namespace

TEST_F(BallDrop, FreeDropsGoFirstThenCoinsAndThenTheStoreOpens) {
    enter(1, 35);
    savePicture("ball_drop");
    drop();
    EXPECT_EQ(Key::freeDrops.get(), 0);
    EXPECT_EQ(Key::coins.get(), 35);
    EXPECT_TRUE(game->sees("drop_price"));
    EXPECT_FALSE(game->canTap("machine/close_button"));
    steerInto(1);
    game->wait(3.2);
    savePicture("ball_drop_prize");
    ASSERT_TRUE(waitUntilReady());

    drop();
    // The free drop is used up, so this one took the whole 35 coins.
    EXPECT_EQ(game->textAt("coin_bar/coin_count"), "0");
    steerInto(7);
    ASSERT_TRUE(waitUntilReady());
    EXPECT_EQ(Key::storedLives.get(), 2) << "also the ball that settled while the last prize showed";

    // One coin short of the price: nothing is taken, the ball stays at its starting place and the
    // store opens instead.
    Key::coins.set(34);
    drop();
    game->wait(1);
    EXPECT_EQ(Key::coins.get(), 34);
    EXPECT_EQ(node("drop_ball")->position(), engine::Vec2(65, 78));
    EXPECT_TRUE(StoreCoinsLayer::getInstance()->isOpen());
}

TEST_F(BallDrop, EachBinPaysItsPrizeOnce) {
    struct Gains {
        int drops, lives, coins, boosters;
        bool operator==(const Gains&) const = default;
    };
    // The prizes mirror around the middle, so the index is the distance from the nearer end: bin 6
    // gives min(6, 2) = 2, which is 28 coins. The free drop used to play is gone by then, so a
    // count of 1 is a drop won.
    const Gains wanted[] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 28, 0}, {0, 0, 0, 1}, {0, 0, 0, 1}};
    for (int bin = 0; bin < DropRules::bins; ++bin) {
        enter(1, 0);
        const int lives = Key::storedLives.get(), boosters = boostersHeld();
        drop();
        steerInto(bin);
        // Long enough for a prize paid a second time to show in the counts.
        game->wait(12);
        const Gains gains{Key::freeDrops.get(), Key::storedLives.get() - lives, Key::coins.get(),
                          boostersHeld() - boosters};
        EXPECT_EQ(gains, wanted[std::min(bin, 8 - bin)]) << bin;
    }
}

TEST_F(BallDrop, ALostBallIsRefundedAndBackWorksAgain) {
    // Either way of paying is given back: the free drop, or 35 of the 40 coins.
    for (const int freeDrops : {1, 0}) {
        enter(freeDrops, 40);
        drop();
        node("drop_ball")->setPosition({-280, 0});
        ASSERT_TRUE(waitUntilReady());
        EXPECT_EQ(Key::freeDrops.get(), freeDrops);
        EXPECT_EQ(Key::coins.get(), 40);
    }
    game->back();
    game->tap("machine/close_button");
    EXPECT_NE(dynamic_cast<DestinationSceneNinety*>(engine::stage().scene()), nullptr);
}

TEST_F(BallDrop, ThePrizesCloseButtonCannotTouchALiveBall) {
    enter(3, 0);
    drop();
    steerInto(2);
    game->wait(2.8);
    EXPECT_FALSE(game->canTap("prize_close"));
    ASSERT_TRUE(waitUntilReady());
    EXPECT_TRUE(game->canTap("prize_close"));
    // The prize is still on show when the next drop starts, and its close button has to stop
    // working at once.
    drop();
    EXPECT_FALSE(game->canTap("prize_close"));
}

// The box repeats after 8 s and the spinner after 7 s.
TEST_F(BallDrop, SlowEveryDropOfTheObstaclesCycleEndsInABinAndEveryBinIsReached) {
    // 8 s and 7 s come round together after 56 s, at 60 steps a second. Starting 21 steps later
    // each time gives 3360 / 21 = 160 drops spread over that cycle.
    constexpr int cycleSteps = 56 * 60;
    std::map<int, int> drops;
    double longest = 0;
    for (int phase = 0; phase < cycleSteps; phase += 21) {
        enter(1, 0);
        game->wait(phase / 60.0);
        drop();
        double seconds = 0;
        const auto won = [&] {
            seconds += engine::stepSeconds;
            return node("prize_panel")->actionCount() > 0;
        };
        // The limit is one second short of longestDrop, so a ball that needs nearly all of the
        // time fails here.
        ASSERT_TRUE(game->waitUntil(won, GameJackpotScene::longestDrop - 1)) << "phase " << phase;
        longest = std::max(longest, seconds);
        ++drops[binAt(node("drop_ball")->worldPosition()).value_or(DropRules::shaft)];
    }
    EXPECT_EQ(drops.size(), DropRules::bins);
    for (const auto& [bin, count] : drops) std::printf("bin %d: %d drops\n", bin, count);
    std::printf("longest drop: %.1f s\n", longest);
}

TEST_F(BallDrop, PurchasesReachTheCoinBarOnceAndOthersWaitForTheirScene) {
    enter(1, 0);
    const int birds = Key::birds.get();
    // All three are reported before the game steps again, so they have to be handled together.
    for (const int item : {StoreItem::firstCoinPack + 1, StoreItem::giftPack, StoreItem::specialOffer}) {
        JavaReports::notifyItemBought(item);
    }
    game->wait(1);
    EXPECT_EQ(Key::coins.get(), 1000);
    EXPECT_EQ(Key::birds.get(), birds + 2) << "the gift pack";
    EXPECT_TRUE(Key::boughtSpecialOffer.get()) << "only the home scene grants it";

    game->tap("ok_button");
    game->wait(1);
    EXPECT_EQ(game->textAt("coin_bar/coin_count"), "1000");
    game->wait(5);
    EXPECT_EQ(Key::coins.get(), 1000);
}

TEST_F(BallDrop, AHostedFreeCoinsPopupHasThePromoPanelOverItUntilItCloses) {
    enter(2, 0);
    // The local name hides the fixture's method, hence the explicit this.
    GameJackpotScene* scene = this->scene();
    ASSERT_NE(scene, nullptr);
    engine::Node* promo = PartnerGameBtnSuppose::getInstance();
    ASSERT_EQ(promo->zOrder(), 1);
    scene->showFreeWetPrizeMoreLayer();
    game->wait(0.5);
    savePicture("ball_drop_free_coins");
    EXPECT_EQ(promo->zOrder(), 100);
    game->tap("page_header/close_button");
    game->wait(1);
    EXPECT_EQ(promo->zOrder(), 1);
    EXPECT_NE(GameFreeCoinsAndPutIl::getInstance()->parent(), scene);
}

TEST_F(BallDrop, AHostedFreeCoinsPopupShowsAFillingJarAtRest) {
    enter(2, 0);
    // The stamp lies 100 seconds back, which leaves the jar still filling. A single step follows,
    // so the resting animation must be there from the start.
    Key::freeGiftStamp.set(getAllRewrite() - 100);
    scene()->showFreeWetPrizeMoreLayer();
    game->step();
    auto* jar = dynamic_cast<engine::Rig*>(node("ui_1")->children().front().get());
    ASSERT_NE(jar, nullptr);
    EXPECT_EQ(jar->animation(), "collect2");
}
