/*
 * Walks through the store, booster dialog, lives shop, piggy bank and rating prompt as a player
 * would, saving a picture at the main stages. Store purchases have two halves: a button just sends
 * a message to the host, and buy then plays the host's report that the item was bought. Coins are
 * therefore compared before and after the report, while boosters and stored lives are settled at
 * the tap.
 */
#include "shop/shop_test.h"

using testing::Contains;

namespace {

using Shops = ShopTest;
INSTANTIATE_TEST_SUITE_P(, Shops, testing::Bool());

}  // namespace

TEST_P(Shops, TheStoreOnlyAsksForAPurchaseAndShowsWhatIsDelivered) {
    enter();
    const int coins = Key::coins.get();
    scene->showStoreCoinsWorry();
    settle();
    look("coin_store");
    tap("coins_3/buy_button");
    EXPECT_THAT(game->takeSent(), Contains("pavexSendMessage 53"));
    // Asking for a purchase must not grant anything; the 1000 coins and the unlimited lives come
    // with buy(3).
    EXPECT_EQ(Key::coins.get(), coins);

    buy(3);
    look("success_banner");
    game->wait(3);
    EXPECT_EQ(Key::coins.get(), coins + 1000);
    EXPECT_TRUE(Lives::load().unlimited());
    look("extra_coins");

    // Moves the clock on by an hour, after which the countdown must stand at zero.
    game->moveClock(3600);
    settle();
    EXPECT_EQ(game->textAt("clock_label"), "00 : 00");
    // Two panels are open, one above the other: the first tap closes the extra coins and the
    // second the store.
    tap("main_panel/close_button");
    tap("close_button");
    EXPECT_FALSE(isShown(scene->popups().coinStore));
}

TEST_P(Shops, TheStoreShowsItsSpecialRowsWhenTheyAreDue) {
    enter();
    // These values decide which special rows appear, so they are set before the store is opened.
    engine::store().setInt("shopInTimes", 9);
    Key::highestLevel.set(40);
    Key::piggyActive.set(true);
    Key::piggyGold.set(PiggyGold::full);
    scene->showStoreCoinsWorry();
    settle();
    look("coin_store_top");
    tap("coins_9/buy_button");
    // Drags the list by 650 units to bring up the bottom rows. Row 9 is tapped before this, while
    // the top is in view.
    game->press({300, 500});
    game->move({300, 1150});
    game->release({300, 1150});
    settle();
    look("coin_store_bottom");
    tap("coins_8/buy_button");
    tap("coins_10/buy_button");
    EXPECT_THAT(game->takeSent(),
                testing::IsSupersetOf({"pavexSendMessage 64", "pavexSendMessage 63", "pavexSendMessage 72"}));
}

TEST_P(Shops, EveryBundleIsGrantedAndShownInEverySceneAlsoWithTheStoreOpen) {
    for (const GameType type : {GameType::home, GameType::level, GameType::ballDrop}) {
        enter(type);
        for (const auto& [item, coins] : {std::pair(7, 200), {8, 600}, {11, 5000}}) {
            // Item 8 arrives with the store already open, the other two without it. Its 600 coins
            // must still be added once and shown as "x600".
            if (item == 8) scene->showStoreCoinsWorry();
            const int before = Key::coins.get();
            buy(item);
            EXPECT_EQ(Key::coins.get(), before + coins);
            EXPECT_EQ(game->textAt("num_0"), "x" + std::to_string(coins));
            if (item == 11) look("pack_panel");
            tap("ok_button");
            // The store may still be open with its extra panel, which is closed here so that it
            // does not cover the next round.
            if (game->canTap("main_panel/close_button")) tap("main_panel/close_button");
        }
    }
}

TEST_P(Shops, TheBoosterDialogChargesOnce) {
    enter(GameType::level);
    Key::coins.set(1000);
    scene->openBoosterDialog(ShowBuyToolType::death);
    settle();
    look("booster_dialog");
    EXPECT_EQ(game->textAt("buy_three/price"), "540");
    // The position is kept because the first tap may replace the dialog. Both taps fall without a
    // wait between them, and just one may charge: 1000 less 200 leaves 800.
    const engine::Vec2 buyOne = scene->find("buy_one")->worldPosition();
    game->tap(buyOne);
    game->tap(buyOne);
    settle();
    look("booster_bought");
    EXPECT_EQ(Key::coins.get(), 800);
    tap("ok_button");
    tap("close_button");

    scene->openBoosterDialog(ShowBuyToolType::redLantern, 100);
    settle();
    look("lantern_dialog");
    const engine::Vec2 buyLantern = scene->find("lantern_offer")->worldPosition();
    game->tap(buyLantern);
    game->tap(buyLantern);
    // The lantern costs the 100 passed in, so two quick taps take 800 to 700 and not to 600.
    EXPECT_EQ(Key::coins.get(), 700);
}

TEST_P(Shops, TheLivesShopOffersWhatIsLackingAndSpendsStoredLives) {
    enter();
    Key::lives.set(3);
    Key::storedLives.set(1);
    scene->openLivesShop();
    settle();
    look("lives_shop");
    tap("lives_4/offer_button");
    EXPECT_EQ(Key::lives.get(), 4);
    // The single stored life has been used, so its button must go, even though lives are still
    // lacking at 4.
    EXPECT_FALSE(game->sees("lives_4/offer_button"));

    tap("lives_1/offer_button");
    look("lives_bought");
    tap("ok_button");
    look("lives_shop_full");
    // The refill has made the lives full, so the same row can no longer be tapped.
    EXPECT_FALSE(game->canTap("lives_1/offer_button"));
    tap("close_button");
    EXPECT_FALSE(isShown(scene->popups().livesShop));
}

TEST_P(Shops, ThePiggyBankIsEmptiedWhenItIsPaidOut) {
    enter();
    // Makes the next opening the first one, which is closed again before the gold is set to the
    // amount that can be bought.
    Key::piggyActive.set(false);
    scene->openPiggyBank();
    settle();
    look("piggy_first");
    tap("close_button");
    Key::piggyGold.set(PiggyGold::buyable);
    scene->openPiggyBank();
    settle();
    look("piggy_bank");
    tap("action_button");
    EXPECT_THAT(game->takeSent(), Contains("pavexSendMessage 64"));

    const int coins = Key::coins.get();
    buy(14);
    look("piggy_payout");
    // The bank is emptied on delivery, before the player taps to collect. The result must still
    // name the full amount, although the saved gold is already 0.
    EXPECT_EQ(Key::piggyGold.get(), 0);
    tap("collect_button");
    look("piggy_paid");
    EXPECT_THAT(game->textAt("result_view/coin_count"), testing::HasSubstr(std::to_string(PiggyGold::buyable)));
    EXPECT_EQ(Key::coins.get(), coins + PiggyGold::buyable);
}

TEST_P(Shops, OnlyFiveStarsLeadToTheStore) {
    enter();
    for (const auto& [button, rates] : {std::pair("fewer_stars_button", 0), {"five_stars_button", 1}}) {
        scene->showLinkLayer();
        game->wait(1.5);
        look("rate_us");
        tap(button);
        // Messages are taken in every round, so the count covers one answer: none for fewer stars
        // and exactly one for five. Both answers close the prompt.
        EXPECT_EQ(std::ranges::count(game->takeSent(), "pavexSendMessage 30"), rates);
        EXPECT_FALSE(isShown(scene->popups().rateUs));
    }
    scene->showLimitAdsLayer();
    settle();
    look("no_video");
    tap("ok_button");
}
