/*
 * Checks the coin store popup: what its rows ask for, which rows show and where, and what a
 * purchase changes while it is open. Touching a buy button only sends messages; the goods come
 * separately, through deliver, as when the platform reports a purchase. Conditions are set in
 * saved keys, and the store is then opened or laid out again to take them in. Sent messages are
 * taken after each action, so each list holds what that action caused.
 */
#include <utility>

#include "core/store_items.h"
#include "core/text/tables.h"
#include "shop/shop_names.h"
#include "support/shop_test.h"

using namespace testing;

namespace {

// The same label is looked for as #238 when the offer must be gone.
constexpr ResourceId countdown{238};

class CoinStore : public ShopTest {
protected:
    StoreCoinsLayer* openStore() {
        scene->showStoreCoinsWorry();
        game->wait(1);
        return popups().coinStore;
    }
    bool showsRow(int number) { return at(popups().coinStore, {fillIn("coins_%d", number)})->visible(); }
};

TEST_F(CoinStore, RowsAskForTheirPurchaseAndGrantNothing) {
    enter();
    const int coins = Key::coins.get();
    StoreCoinsLayer* store = openStore();
    EXPECT_THAT(game->takeSent(), ElementsAre("sendStatistics coins_store_dialog_open"));
    for (int row = 1; row <= 6; ++row) {
        touch(store, {fillIn("coins_%d", row), buyButton});
        // Row 1 sends message 51 and row 6 sends 56.
        EXPECT_THAT(game->takeSent(), ElementsAre(fillIn("pavexSendMessage %d", 50 + row),
                                                  fillIn("sendStatistics coins_store_buy%d_taped", row)));
    }
    EXPECT_EQ(Key::coins.get(), coins);
    tap(store, {closeButton});
    EXPECT_FALSE(store->isShown());
}

TEST_F(CoinStore, TheHoursOfUnlimitedLivesAreWrittenInThePlayersLanguage) {
    enter();
    for (const auto& [language, hours] : {std::pair{0, "2h"}, {6, "2 Std."}, {5, "2時間"}}) {
        Key::language.set(language);
        // The texts are loaded again after the language changes, and the store is opened anew to
        // show them.
        InitMenuString();
        StoreCoinsLayer* store = openStore();
        for (int row = 3; row <= 6; ++row) EXPECT_EQ(textAt(store, {fillIn("coins_%d", row), "lives_hours"}), hours);
        tap(store, {closeButton});
        game->wait(1);
    }
}

TEST_F(CoinStore, EveryArrangementKeepsItsButtonsApartAndInsideTheList) {
    enter();
    StoreCoinsLayer* store = openStore();
    // The three bits of rows choose the optional rows: 1 for row 8, 2 for row 9 and 4 for row 10.
    // With rows at 5, the values are 5 times, 499 gold and level 30, so rows 8 and 10 show and 1 +
    // 4 = 5. Each value that hides a row is one below the value that shows it.
    for (int rows = 0; rows < 8; ++rows) {
        SCOPED_TRACE(rows);
        PassDefaultInt("shopInTimes", rows & 1 ? 5 : 4);
        Key::piggyActive.set(true);
        Key::piggyGold.set(rows & 2 ? 500 : 499);
        Key::highestLevel.set(rows & 4 ? 30 : 29);
        store->updateUnderstandPos();
        EXPECT_EQ(showsRow(8) + 2 * showsRow(9) + 4 * showsRow(10), rows);

        std::vector<float> heights;
        for (int row = 1; row <= 10; ++row) {
            engine::Node* node = at(store, {fillIn("coins_%d", row)});
            if (!node->visible()) continue;
            // Heights are measured in the list's own coordinates, so they can be compared with its
            // size and with each other.
            heights.push_back(node->parent()->toLocal(at(node, {buyButton})->worldBox().centre()).y);
            EXPECT_THAT(heights.back(), AllOf(Gt(50), Lt(node->parent()->size().height - 50)));
        }
        std::ranges::sort(heights);
        for (std::size_t above = 1; above < heights.size(); ++above)
            EXPECT_GT(heights[above] - heights[above - 1], 110);
    }
}

TEST_F(CoinStore, TheHeaderCountsABundleBoughtWhileTheStoreIsOpen) {
    const std::pair<GameType, int> cases[] = {
        {GameType::home, StoreItem::firstBundle},
        {GameType::level, StoreItem::firstBundle + 2},
        {GameType::ballDrop, StoreItem::lastBundle},
    };
    for (const auto& [type, item] : cases) {
        SCOPED_TRACE(item);
        enter(type);
        Key::coins.set(40);
        StoreCoinsLayer* store = openStore();
        ASSERT_EQ(textAt(store, {ShopNode::coinHeader, ShopNode::number}), "40");
        deliver(item);
        EXPECT_EQ(isShown(popups().packPanel), type != GameType::ballDrop);
        game->wait(3);
        EXPECT_EQ(textAt(store, {ShopNode::coinHeader, ShopNode::number}), std::to_string(Key::coins.get()));
        // Without this, a header and a balance both stuck at 40 would pass.
        EXPECT_GT(Key::coins.get(), 40);
    }
}

TEST_F(CoinStore, TheFirstPurchaseLeavesTheListForGood) {
    for (const bool storeOnHand : {true, false}) {
        SCOPED_TRACE(storeOnHand ? "bought in the store" : "reported where no store was opened");
        enter();
        // The first round leaves the purchase recorded, so the second must clear it to start as a
        // new buyer.
        Key::boughtFirstPurchase.set(false);
        PassDefaultInt("shopInTimes", 5);
        if (storeOnHand) {
            openStore();
            ASSERT_TRUE(showsRow(8));
        }
        deliver(13);
        if (storeOnHand) {
            EXPECT_FALSE(showsRow(8));
        }
        // After a relaunch the row can stay hidden only because of what was saved, since the count
        // of 5 would otherwise show it.
        relaunch();
        enter();
        openStore();
        EXPECT_FALSE(showsRow(8));
    }
}

TEST_F(CoinStore, TheExtraCoinsOfferFollowsACoinPackAndStopsAtZero) {
    enter();
    StoreCoinsLayer* store = openStore();
    deliver(1);
    game->wait(3);
    // The offer runs for 20 minutes. About three seconds are gone, and the open last digit allows
    // for a few more.
    EXPECT_THAT(textAt(store, {countdown}), StartsWith("19 : 5"));

    game->moveClock(5000);
    game->step();
    EXPECT_EQ(textAt(store, {countdown}), "00 : 00");
    game->takeCalls();
    // An offer that has run out while on show can still be bought.
    touch(store, {"bubble_2", buyButton});
    EXPECT_THAT(game->takeSent(), ElementsAre("pavexSendMessage 74", "sendStatistics coins_store_buy_extra_coins_2"));

    // Climbs from the label to the popup around it; the label must lie inside one, as nothing else
    // ends the loop.
    engine::Node* panel = at(store, {countdown});
    while (!dynamic_cast<Popup*>(panel)) panel = panel->parent();
    tap(panel, {closeButton});
    EXPECT_TRUE(store->isOpen());
    store->EarthExtraCoinsLayer();
    EXPECT_FALSE(game->sees("#238"));
}

TEST_F(CoinStore, SomeClosingsLeadToTheOfferwall) {
    enter();
    Key::highestLevel.set(6);
    JavaReports::sendOfferwallStatus(1);
    std::vector<int> offered;
    for (int closing = 1; closing <= 24; ++closing) {
        tap(openStore(), {closeButton});
        if (std::ranges::count(game->takeSent(), "pavexSendMessage 10") > 0) offered.push_back(closing);
    }
    // Every fourth closing leads there, except the twentieth.
    EXPECT_THAT(offered, ElementsAre(4, 8, 12, 16, 24));
}

}  // namespace
