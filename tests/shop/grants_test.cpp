/*
 * Checks what purchases give, in which scene they are paid and what the player is shown. A test
 * enters a scene, sets the saved balances, delivers an item by its number and compares the keys
 * and the panels afterwards. An item that the current scene does not pay is kept and paid on
 * entering one that does. Balances are saved at once, while panels, flying coins and counters
 * catch up later, which is why many checks on what is shown wait first.
 */
#include "core/clock.h"
#include "core/store_items.h"
#include "engine/io/store.h"
#include "shop/boosters/catalogue.h"
#include "shop/grants/coin_flight.h"
#include "shop/popups/piggy_bank.h"
#include "support/shop_test.h"

using namespace testing;

namespace {

using Grants = ShopTest;
constexpr std::array scenes{GameType::home, GameType::level, GameType::ballDrop};

/// The pack panel's list of what a pack holds, its rows, and the gift pack's group.
constexpr ResourceId packListing{122}, bundleRow{618}, holidayRow{620}, sweetRow{1626}, giftGroup{616};
/// The piggy bank's usual view, with its caption, gold, greyed buy look and buy button.
constexpr ResourceId piggyView{329}, piggyCaption{343}, piggyGold{341}, piggyGreyLook{336}, piggyBuyButton{253};

TEST_F(Grants, EveryBundleIsGrantedInEverySceneWhileTheStoreIsHeldAndShownAtHomeAndInALevel) {
    for (const GameType type : scenes) {
        enter(type);
        scene->showStoreCoinsWorry();
        for (int index = 0; index < std::ssize(bundles); ++index) {
            // Both counts go back to zero before each bundle, so what is read afterwards came from
            // that bundle alone.
            Key::coins.set(0);
            Key::deaths.set(0);
            deliver(StoreItem::firstBundle + index);
            EXPECT_EQ(Key::coins.get(), bundles[index].coins);
            EXPECT_EQ(Key::deaths.get(), bundles[index].eachBooster);
            // The ball drop scene grants bundles without opening the pack panel, so there is
            // nothing more to check.
            if (type == GameType::ballDrop) {
                EXPECT_FALSE(isShown(popups().packPanel));
                continue;
            }
            ASSERT_TRUE(isShown(popups().packPanel));
            EXPECT_EQ(textAt(popups().packPanel, {"num_0"}), fillIn("x%d", bundles[index].coins));
            EXPECT_EQ(textAt(popups().packPanel, {"num_6"}), fillIn("x%d", bundles[index].eachBooster));
        }
        if (type == GameType::ballDrop) continue;
        tap(popups().packPanel, {okButton});
        EXPECT_FALSE(isShown(popups().packPanel));
        EXPECT_TRUE(game->sees("bubble_1")) << "the extra-coins offer follows";
        // The offer is closed so that it is not still open when the next scene is entered.
        popups().coinStore->closeLitterCoinsLayer();
    }
}

TEST_F(Grants, TheGiftPackShowsItsOwnLook) {
    enter(GameType::ballDrop);
    Key::coins.set(0);
    deliver(StoreItem::giftPack);
    // Unlike a bundle, the gift pack opens the panel in the ball drop scene too.
    ASSERT_TRUE(isShown(popups().packPanel));
    EXPECT_EQ(Key::coins.get(), 500);
    EXPECT_TRUE(at(popups().packPanel, {giftGroup})->visible());
    EXPECT_FALSE(at(popups().packPanel, {packListing})->visible());
    EXPECT_EQ(textAt(popups().packPanel, {giftGroup, "num_6"}), "500");
    look("gift_pack");
}

TEST_F(Grants, TheHolidayAndSweetGiftsShowTheirRowsAndATimedPackOnlyItsTitle) {
    struct Case {
        int packId;
        std::optional<ResourceId> row;
        std::string_view first, others;  // The first count, and each other.
    };
    const Case cases[] = {{StoreItem::holidayGift, holidayRow, "x5", "x2"},
                          {StoreItem::sweetGift, sweetRow, "/5", "/2"},
                          {StoreItem::firstTimedPack, std::nullopt, "", ""}};
    enter(GameType::level);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packId);
        scene->ShowCoinsBonusLayer(c.packId);
        game->wait(0.5);
        PackPanel* panel = popups().packPanel;
        ASSERT_TRUE(isShown(panel));
        for (const ResourceId row : {bundleRow, holidayRow, sweetRow}) {
            // An empty c.row equals none of the three, so a timed pack must have every row hidden.
            EXPECT_EQ(at(panel, {row})->visible(), row == c.row) << static_cast<int>(row);
        }
        EXPECT_EQ(at(panel, {packListing})->visible(), c.row.has_value());
        EXPECT_FALSE(at(panel, {packListing, "pack_tiles"})->visible());
        look(fillIn("pack_%d", c.packId));
        // The timed pack shows no counts, and it is the last case, so its panel may stay open.
        if (!c.row) continue;
        EXPECT_EQ(textAt(panel, {packListing, "num_0"}), c.first);
        for (int index = 1; index < 7; ++index) {
            EXPECT_EQ(textAt(panel, {packListing, fillIn("num_%d", index)}), c.others);
        }
        tap(panel, {okButton});
        game->wait(0.5);
    }
}

TEST_F(Grants, EachItemPaysOnceAndOnlyInItsScenes) {
    // The scene in waitsIn must hold the item back, and the one in paidIn must pay it; none means
    // that no holding scene is tried. Item 33 gives 0 coins in the ball drop scene and 10000 on
    // entering a level. Item 22 pays 500 at once, and entering its scene again must not add to
    // that.
    struct Item {
        int id, coins;
        GameType waitsIn, paidIn;
    };
    using enum GameType;
    const Item items[] = {{16, 200, level, home}, {17, 100, level, home},       {18, 100, ballDrop, home},
                          {20, 100, level, home}, {22, 500, none, ballDrop},    {24, 1300, none, ballDrop},
                          {28, 100, level, home}, {33, 10000, ballDrop, level}, {34, 300, level, home},
                          {35, 1000, home, level}};
    for (const Item& item : items) {
        SCOPED_TRACE(item.id);
        enter(item.waitsIn == none ? item.paidIn : item.waitsIn);
        Key::coins.set(0);
        deliver(item.id);
        EXPECT_EQ(Key::coins.get(), item.waitsIn == none ? item.coins : 0);
        enter(item.paidIn);
        game->wait(1);
        EXPECT_EQ(Key::coins.get(), item.coins);
    }
}

TEST_F(Grants, AnUnknownPackShowsAndGivesNothing) {
    enter();
    const int coins = Key::coins.get();
    for (const int packId : {-1, 5, 99, savedBundlePack}) scene->ShowCoinsBonusLayer(packId);
    // One look after all four is enough, since nothing here closes a panel that one of them
    // opened.
    EXPECT_FALSE(isShown(popups().packPanel));
    EXPECT_EQ(Key::coins.get(), coins);
}

TEST_F(Grants, ALargeCoinPackBringsTwoHoursEvenLongAfterAnEarlierOne) {
    enter();
    // This leaves room for 1500 coins, so that the second pack fills the balance exactly to
    // maxCoins.
    Key::coins.set(maxCoins - 1500);
    deliver(3);
    EXPECT_TRUE(game->view().shows("1000"));
    // A day later the first two hours are long over. The second pack must count its 7200 seconds
    // from now, not from the old end.
    game->moveClock(secondsPerDay);
    deliver(3);
    EXPECT_NEAR(Lives::load().secondsLeft(getAllRewrite()), 7200, 2);
    EXPECT_EQ(Key::coins.get(), maxCoins);
    game->wait(3);
    EXPECT_FALSE(game->view().shows("1000"));
}

TEST_F(Grants, ATimedPackFollowsARunningOneOfTheSameYear) {
    enter();
    // With the current year saved, the day of the second pack is added behind the hour still
    // running: 3600 + 86400 seconds.
    Key::yearOfLastReset.set(DisassemblerYear());
    deliver(29);
    deliver(31);
    EXPECT_NEAR(freeBoosterSecondsLeft(), secondsPerHour + secondsPerDay, 3);
    EXPECT_EQ(Lives::load().mode, LivesMode::sixHours);
    // Once the saved year differs, the time still running is dropped and the hour starts afresh.
    Key::yearOfLastReset.set(0);
    deliver(29);
    EXPECT_NEAR(freeBoosterSecondsLeft(), secondsPerHour, 2);
}

TEST_F(Grants, TheFirstPurchasesLivesAreCappedByScene) {
    enter();
    // Starts from 3 lives each time. The result is 5 or 8, and the sixHours mode reaches 8 at home
    // but stops at 5 in a level.
    const auto livesAfter = [](GameType type, LivesMode mode) {
        Lives{.count = 3, .mode = mode}.save();
        creditCoins({.coins = 125, .extraPack = true}, type);
        return Key::lives.get();
    };
    EXPECT_EQ(livesAfter(GameType::home, LivesMode::normal), 5);
    EXPECT_EQ(livesAfter(GameType::home, LivesMode::sixHours), 8);
    EXPECT_EQ(livesAfter(GameType::level, LivesMode::sixHours), 5);
    EXPECT_EQ(livesAfter(GameType::level, LivesMode::day), 8);
}

TEST_F(Grants, ThePiggyBankIsEmptyBeforeItsPayoutIsCollected) {
    enter();
    Key::coins.set(0);
    Key::piggyGold.set(420);
    deliver(StoreItem::piggyBank);
    EXPECT_EQ(Key::coins.get(), 420);
    EXPECT_EQ(Key::piggyGold.get(), 0);

    // Gold earned after the payout belongs to the next one: collecting must neither clear these 15
    // nor change the 420 shown.
    Key::piggyGold.set(15);
    tap(popups().piggyPayout, {ResourceId{215}});
    EXPECT_THAT(textAt(popups().piggyPayout, {ResourceId{213}, ResourceId{12}}), HasSubstr("420"));
    EXPECT_EQ(Key::piggyGold.get(), 15);
    game->wait(2.5);
    EXPECT_FALSE(popups().piggyPayout->isShown());
}

TEST_F(Grants, APayoutLaysTheHeldStoreOutAgainOnlyWhenItSwitchesTheBankOff) {
    // Laying the store out raises this saved count by one, so its change tells whether that
    // happened.
    const IntKey timesLaidOut{"shopInTimes"};
    for (const GameType type : scenes) {
        for (const auto& [tier, laidOut] : {std::pair{1, 0}, std::pair{2, 1}}) {
            enter(type);
            Key::contentTier.set(tier);
            scene->showStoreCoinsWorry();
            Key::piggyActive.set(true);
            Key::piggyGold.set(520);
            // Read after the store has opened, so that the opening itself is not counted.
            const int before = timesLaidOut.get();
            deliver(StoreItem::piggyBank);
            EXPECT_EQ(timesLaidOut.get() - before, laidOut) << "tier " << tier;
            EXPECT_EQ(Key::piggyActive.get(), tier < 2);
        }
    }
}

TEST_F(Grants, ASaveWithoutAContentTierHasThePlainPiggyBankThatAPayoutLeavesOn) {
    // Nothing is launched yet, so the save holds no tier.
    ASSERT_FALSE(engine::store().find(Key::contentTier.name));
    // A missing tier behaves like tier 1, not like 0, which has neither property in the table
    // below.
    EXPECT_EQ(piggyTier(), PiggyTier::plain);
    EXPECT_TRUE(hasPlainPiggyBank());
    EXPECT_FALSE(piggyRestsAfterPayout());
    for (const auto& [tier, plain, rests] :
         {std::tuple{0, false, false}, {1, true, false}, {2, false, true}, {12, false, true}}) {
        Key::contentTier.set(tier);
        EXPECT_EQ(hasPlainPiggyBank(), plain) << tier;
        EXPECT_EQ(piggyRestsAfterPayout(), rests) << tier;
    }
}

TEST_F(Grants, AnEmptiedPiggyBankKeepsItsCaption) {
    enter();
    Key::piggyActive.set(true);
    Key::piggyGold.set(520);
    scene->openPiggyBank();
    game->wait(1);
    const Path caption{piggyView, piggyCaption}, gold{piggyView, piggyGold};
    // Read while the bank still holds 520, to compare with the caption after the payout.
    const std::string full = textAt(popups().piggyBank, caption);
    deliver(StoreItem::piggyBank);
    EXPECT_EQ(textAt(popups().piggyBank, caption), full);
    EXPECT_EQ(textAt(popups().piggyBank, gold), "0");
    EXPECT_TRUE(at(popups().piggyBank, {piggyView, piggyGreyLook})->visible());
    // The cast is needed because a plain node has no enabled state; the path must therefore lead
    // to a widget.
    EXPECT_FALSE(static_cast<engine::Widget*>(at(popups().piggyBank, {piggyView, piggyBuyButton}))->enabled());
}

TEST_F(Grants, TwelveCoinsLandOneByOneWithinTwoSeconds) {
    enter();
    // Sounds made while entering are taken away first, so the twelve counted below belong to the
    // coins.
    game->takeSounds();
    bool over = false;
    flyCoins(scene, CoinFlight::toTopBar({360, 640}, {460, 1240}, 12), [&] { over = true; });
    game->wait(1.95);
    // At 1.95 s all twelve coins have sounded but the callback has not run; it must have run by
    // 2.05 s.
    EXPECT_FALSE(over);
    EXPECT_THAT(game->takeSounds(), SizeIs(12));
    game->wait(0.1);
    EXPECT_TRUE(over);
}

}  // namespace
