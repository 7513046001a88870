/*
 * Spins the wheel popup in a simulated game and compares the prize that is paid with the sector
 * that is on screen. Each test puts up a new wheel with open, taps it by node name and lets
 * simulated time pass before it looks. The wheel answers through two hooks, which the fixture
 * turns into freeSpins and closedWith. Timing matters: the paying tests read the sector 7.2
 * seconds after the tap and the booster stock 6 seconds later.
 */
#include "shop/bonus/lucky_wheel.h"

#include <set>

#include "core/player/keys.h"
#include "shop/bonus/wheel_rules.h"
#include "support/test_host.h"

using testing::Contains;

namespace {

class LuckyWheel : public HostTest {
protected:
    // Coins and the holder are set before the wheel is created. closedWith starts empty for every
    // wheel, but freeSpins is not reset, so it counts across all wheels of one test.
    void open(int coins, GameType holder = GameType::level) {
        actAs(holder);
        Key::coins.set(coins);
        closedWith.reset();
        // The optional keeps three states apart: empty while the wheel has not reported closing,
        // then false or true as the wheel passed it.
        const auto closed = [this](bool resume) {
            closedWith = resume;
            wheel->removeFromParent();
        };
        wheel = host->addChild(
            engine::create<TurntableLayer>(WheelHooks{.freeSpinUsed = [this] { ++freeSpins; }, .closed = closed}));
        game->wait(1.1);
    }
    /// The sector whose picture is nearest to the pointer.
    int sectorShown(std::string_view prefix = "sector_") const {
        const auto height = [&](int sector) {
            return wheel->find(std::string(prefix) + std::to_string(sector))->worldPosition().y;
        };
        // The height is a projection, so max returns the sector number and not its height. The
        // pointer is taken to be at the top, where world y is greatest.
        return std::ranges::max({1, 2, 3, 4, 5, 6, 7, 8}, {}, height);
    }

    TurntableLayer* wheel = nullptr;
    std::optional<bool> closedWith;
    int freeSpins = 0;
};

}  // namespace

TEST_F(LuckyWheel, PaysTheSectorThatItShows) {
    using enum ShowBuyToolType;
    // Just the odd sectors hold boosters. The even ones are recognised below by the wheel closing
    // by itself.
    const std::map<int, ShowBuyToolType> boosters{
        {1, colourBubble}, {3, sparklingBlast}, {5, fireball}, {7, deleteFive}};
    std::set<int> seen;
    // Stops as soon as all eight sectors have come up, and gives up after 100 spins. Each round
    // waits a sixtieth of a second longer before the tap than the round before, so the spins do
    // not all start at the same moment.
    for (int spin = 0; spin < 100 && seen.size() < 8; ++spin) {
        open(100);
        game->wait(spin / 60.0);
        std::map<int, int> before;
        for (const auto& [sector, booster] : boosters) before[sector] = boosterStock(booster);
        game->tap("spin_button");
        game->wait(7.2);
        const int shown = sectorShown();
        seen.insert(shown);
        game->wait(6);

        // The comparison yields 1 for the booster shown and 0 for the other three. With sector 3
        // shown, sparklingBlast must rise by one; with sector 4 shown, no stock may change.
        for (const auto& [sector, booster] : boosters)
            EXPECT_EQ(boosterStock(booster) - before[sector], sector == shown);
        // After a booster the wheel stays open, so sector 3 needs the tap and reports false.
        // Sector 4 gets no tap and must have reported true by itself. An empty closedWith equals
        // neither, so a wheel that has not closed fails too.
        if (shown % 2 == 1) game->tap("close_button");
        game->wait(0.5);
        EXPECT_EQ(closedWith, shown % 2 == 0) << shown;
    }
    EXPECT_EQ(seen.size(), 8);
}

// One coin short of the price, the free spin leads to the store and is not used up. With the price
// in hand it spins and the coins stay untouched. The second wheel charges, so its count falls from
// spinPrice to 0 and freeSpins stays at 1.
TEST_F(LuckyWheel, TheFirstSpinIsFreeButNeedsThePriceInHand) {
    open(spinPrice - 1);
    EXPECT_TRUE(game->sees("free_spin_caption"));
    savePicture("lucky_wheel");
    game->tap("wheel_hub");
    EXPECT_THAT(host->takeCalls(), Contains("showStoreCoinsWorry"));
    EXPECT_EQ(freeSpins, 0);

    Key::coins.set(spinPrice);
    game->tap("wheel_hub");
    EXPECT_EQ(freeSpins, 1);
    EXPECT_EQ(Key::coins.get(), spinPrice);
    EXPECT_FALSE(game->canTap("close_button"));
    game->wait(9.5);
    savePicture("lucky_wheel_prize");

    wheel->removeFromParent();
    open(spinPrice);
    game->tap("spin_button");
    EXPECT_EQ(game->textAt("coin_count"), "0");
    EXPECT_EQ(freeSpins, 1);
}

TEST_F(LuckyWheel, TakesNothingOnceItIsClosing) {
    Key::freeSpin.set(false);
    open(100);
    // The position is read while the wheel is still open, so the second tap goes to a fixed point
    // on the screen and needs no lookup by name during closing.
    const engine::Vec2 hub = wheel->find("wheel_hub")->worldPosition();
    game->tap("close_button");
    game->tap(hub);
    game->wait(1);
    EXPECT_EQ(Key::coins.get(), 100);
    EXPECT_EQ(closedWith, false);
}

TEST_F(LuckyWheel, OutsideALevelItHasAFaceOfItsOwnThatPaysTooAsItShows) {
    Key::freeSpin.set(false);
    open(100, GameType::home);
    EXPECT_FALSE(game->sees("spin_button"));
    EXPECT_TRUE(game->sees("wheel_info"));
    // The info panel is up when this wheel opens, and it is dismissed before the spin.
    game->tap("info_ok_button");
    EXPECT_FALSE(game->sees("wheel_info"));
    const int colourBubbles = boosterStock(ShowBuyToolType::colourBubble);
    game->tap("daily_spin_button");
    EXPECT_FALSE(game->canTap("daily_hub_button"));
    game->wait(7.2);
    const int shown = sectorShown("daily_sector_");
    savePicture("lucky_wheel_outside_a_level");
    game->wait(6);
    EXPECT_EQ(Key::coins.get(), 100 - spinPrice);
    // Sector 1 is the one checked here: the stock must rise by one if it is shown and stay the
    // same otherwise.
    EXPECT_EQ(boosterStock(ShowBuyToolType::colourBubble) - colourBubbles, shown == 1);
}

TEST_F(LuckyWheel, AfterABoosterItsIdleFramesStartAgainLaterAndShorter) {
    Key::freeSpin.set(false);
    for (int spin = 0; spin < 40; ++spin) {
        open(100);
        game->wait(spin / 60.0);
        game->tap("spin_button");
        // Ends when the wheel has closed or can be spun again, which means a booster was won. The
        // assertion stops the test after 20 seconds, since the frame numbers below mean nothing in
        // mid-spin.
        ASSERT_TRUE(game->waitUntil([&] { return closedWith || game->canTap("spin_button"); }, 20));
        if (closedWith) continue;
        // The frame must stand still for half a second after the spin. After that it is sampled
        // for 240 steps of a sixtieth, 4 seconds in all, and the highest frame reached must lie
        // from 200 to 205.
        const int spinEnd = wheel->layout()->frame();
        game->wait(0.5);
        EXPECT_EQ(wheel->layout()->frame(), spinEnd);
        game->wait(0.1);
        int highest = 0;
        for (int step = 0; step < 240; ++step) {
            game->wait(1 / 60.0);
            highest = std::max(highest, wheel->layout()->frame());
        }
        EXPECT_LE(highest, 205);
        EXPECT_GE(highest, 200);
        return;
    }
    FAIL() << "no booster in 40 spins";
}
