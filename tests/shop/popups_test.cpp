/*
 * Works the shop popups through their real buttons and checks what is charged, sent to the host
 * and handed to the scene. A test enters a scene, sets the saved values through Key, opens a popup
 * and taps controls by resource id. It then reads the saved values, the sent messages,
 * boughtOffers and the popup pointers. Several tests call takeCalls first, so that what they take
 * afterwards stems from the tap under test.
 */
#include "shop/boosters/catalogue.h"
#include "support/shop_test.h"

using namespace testing;

namespace {

using ShopPopups = ShopTest;
using enum ShowBuyToolType;

// These ids also occur in string paths behind a hash: livesList and livesButton are the #93 and
// #95 of "#93/lives_1/#95".
constexpr ResourceId buyThree{145}, buyOne{146}, livesList{93}, livesButton{95};
constexpr ResourceId piggyView{329}, piggyButton{253}, fiveStars{352};

// Three of this booster cost 81. With 80 coins the tap opens the store; with 81 it leaves 0.
TEST_F(ShopPopups, TheExactPriceBuysABoosterAndOneCoinLessOpensTheStore) {
    enter(GameType::level);
    Key::coins.set(80);
    scene->openBoosterDialog(superSwap);
    game->wait(1);
    tap(popups().boosterDialog, {buyThree});
    ASSERT_TRUE(isShown(popups().coinStore));
    tap(popups().coinStore, {closeButton});
    game->takeCalls();

    Key::coins.set(81);
    tap(popups().boosterDialog, {buyThree});
    EXPECT_EQ(Key::coins.get(), 0);
    EXPECT_THAT(game->takeSent(),
                IsSupersetOf({"sendStatistics booster_extor_bubble_buy", "sendStatistics buy_booster_4"}));
    // Payment and delivery are two steps: the coins are gone at the tap, but the scene hears of
    // the offer once the bought panel is confirmed.
    EXPECT_THAT(scene->boughtOffers, IsEmpty());
    tap(popups().boosterBought, {okButton});
    EXPECT_THAT(scene->boughtOffers, ElementsAre(Pair(superSwap, BoosterOffer::three)));
    tap(popups().boosterDialog, {closeButton});
    EXPECT_EQ(popups().boosterDialog, nullptr);
}

TEST_F(ShopPopups, ASecondTapNeverChargesAgain) {
    enter(GameType::level);
    // The lantern costs the 100 passed to openBoosterDialog. badBoon is passed 100 as well but
    // costs its own 200, so the rounds end at 900 and 800 coins.
    for (const auto& [kind, button, price] : {std::tuple{redLantern, buyButton, 100}, {badBoon, buyOne, 200}}) {
        Key::coins.set(1000);
        scene->openBoosterDialog(kind, 100);
        game->wait(1);
        // The point is fixed before the first tap, so the later taps land on the same spot
        // whatever the first one has changed on the screen.
        const engine::Vec2 point = at(popups().boosterDialog, {button})->worldBox().centre();
        for (int taps = 0; taps < 4; ++taps) game->tap(point);
        game->wait(1);
        EXPECT_EQ(Key::coins.get(), 1000 - price);
    }
}

// A price of 0 must work without any coins. Unlike a paid booster, the lantern needs no
// confirmation: the one tap delivers the offer, sets boosterUsed and closes the dialog.
TEST_F(ShopPopups, AFreeLanternIsArmedAtOnce) {
    enter(GameType::level);
    Key::coins.set(0);
    scene->openBoosterDialog(blueLantern, 0);
    game->wait(1);
    EXPECT_TRUE(game->sees("#170"));
    tap(popups().boosterDialog, {buyButton});
    EXPECT_THAT(scene->boughtOffers, ElementsAre(Pair(blueLantern, BoosterOffer::lantern)));
    EXPECT_TRUE(Key::boosterUsed.get());
    EXPECT_EQ(popups().boosterDialog, nullptr);
}

TEST_F(ShopPopups, LivesAreOfferedOnlyWhereTheyHelp) {
    enter();
    scene->openLivesShop();
    game->wait(1);
    // Full is exactly at the maximum: lives granted beyond it still leave the refill on offer.
    const std::tuple<Lives, std::string, bool> cases[] = {{{3, 5}, "123", false},
                                                          {{5, 5}, "23", true},
                                                          {{10, 5}, "123", false},
                                                          {{3, 7}, "13", false},
                                                          {{3, 5, LivesMode::day}, "2", false},
                                                          {{3, 7, LivesMode::halfDay}, "", false}};
    for (const auto& [lives, expected, full] : cases) {
        lives.save();
        // The shop stays open through all cases, so it is told to read the newly saved lives.
        popups().livesShop->updateNutValueState();
        std::string offered;
        for (const std::string row : {"1", "2", "3"}) {
            // The digits are collected into one string, so a row offered by mistake fails just as
            // a missing one does.
            if (game->canTap("#93/lives_" + row + "/#95")) offered += row;
        }
        EXPECT_EQ(offered, expected) << lives.count << " of " << lives.maximum;
        EXPECT_EQ(game->sees("#111"), full) << lives.count << " of " << lives.maximum;
    }
}

TEST_F(ShopPopups, TheLivesShopLeadsToFreeCoinsFromTheSixthLevelIndex) {
    enter();
    // No stored lives are left for this test; in the next one, row lives_4 hands them out through
    // another button, #95.
    Key::storedLives.set(0);
    for (const auto& [level, usable] : {std::pair{5, false}, {6, true}}) {
        Key::highestLevel.set(level);
        scene->openLivesShop();
        game->wait(1);
        popups().livesShop->updateNutValueState();
        EXPECT_EQ(game->canTap("#93/lives_4/#101"), usable) << level;
        tap(popups().livesShop, {closeButton});
        game->wait(1);
    }
}

TEST_F(ShopPopups, TheBackKeyClosesTheLivesSuccessPanelBeforeTheShop) {
    enter();
    Key::coins.set(99);
    Key::lives.set(0);
    Key::storedLives.set(2);
    scene->openLivesShop();
    game->wait(1);
    GameEveryLivesBestseller* shop = popups().livesShop;
    // Takes one life out of the store: lives go from 0 to 1 and stored lives from 2 to 1. The
    // refill in row lives_1 then brings the lives to 5.
    tap(shop, {livesList, "lives_4", livesButton});
    EXPECT_EQ(Key::lives.get(), 1);
    EXPECT_EQ(Key::storedLives.get(), 1);

    tap(shop, {livesList, "lives_1", livesButton});
    EXPECT_EQ(Key::lives.get(), 5);
    EXPECT_TRUE(game->canTap("#53"));
    // Closes the success panel alone. The shop underneath must still be open afterwards.
    shop->closeFullBuyAvenueLayerAni();
    game->wait(1);
    EXPECT_FALSE(game->sees("#53"));
    EXPECT_TRUE(shop->isOpen());

    // gameBackType outlives the popup, so it is given a value here to show that closing the shop
    // puts it back to none.
    gameBackType = GameBackType::replayWithoutLives;
    tap(shop, {closeButton});
    EXPECT_EQ(popups().livesShop, nullptr);
    EXPECT_EQ(gameBackType.get(), GameBackType::none);
}

TEST_F(ShopPopups, ThePiggyBankSellsFromThreeHundredButNotAtItsFirstOpening) {
    enter();
    Key::piggyActive.set(false);
    // The order of the cases matters. The first opening uses up the introduction and does not sell
    // even at 300, so the second and third show the real limit: 299 does not sell and 300 does.
    for (const auto& [gold, sells] : {std::pair{300, false}, {299, false}, {300, true}}) {
        Key::piggyGold.set(gold);
        scene->openPiggyBank();
        game->wait(1);
        game->takeCalls();
        touch(popups().piggyBank, {piggyView, piggyButton});
        // The count is compared with a bool, so a sale must send the message exactly once.
        EXPECT_EQ(std::ranges::count(game->takeSent(), "pavexSendMessage 64"), sells) << gold;
        tap(popups().piggyBank, {closeButton});
        // This popup is hidden and its pointer stays valid, whereas the booster dialog and the
        // lives shop leave a null pointer when closed.
        EXPECT_FALSE(popups().piggyBank->isShown());
    }
}

TEST_F(ShopPopups, OnlyAnAnswerEndsTheRatePrompts) {
    enter();
    scene->showLinkLayer();
    game->wait(1.5);
    // Closing without an answer leaves the flag unset and lets the prompt come up again below.
    tap(popups().rateUs, {closeButton});
    EXPECT_FALSE(GameEvaluationResolution::answered.get());

    scene->showLinkLayer();
    game->wait(1.5);
    game->takeCalls();
    touch(popups().rateUs, {fiveStars});
    tap(popups().rateUs, {fiveStars});
    // The stars are hit twice, yet just one pair of messages may go out, in this order.
    EXPECT_THAT(game->takeSent(), ElementsAre("pavexSendMessage 30", "sendStatistics rate_5star_taped"));
    EXPECT_TRUE(GameEvaluationResolution::answered.get());
    EXPECT_EQ(popups().rateUs, nullptr);
}

TEST_F(ShopPopups, TheNoVideoNoticeOpensOnce) {
    enter();
    scene->showLimitAdsLayer();
    // A second notice would still show its button after the single tap below, and the last check
    // would fail.
    scene->showLimitAdsLayer();
    game->wait(1);
    tap(popups().noVideoNotice, {okButton});
    EXPECT_FALSE(game->sees("#53"));
}

TEST_F(ShopPopups, TheBackKeyWaitsForTheSettingsPanelToSettle) {
    enter();
    Key::highestLevel.set(6);
    // The back key is pressed at 0, 0.4 and 0.5 seconds. The press at 0.4 is ignored because the
    // panel is still on its way in; the one at 0.5 closes it.
    scene->settings().toggleByBackKey();
    game->wait(0.4);
    scene->settings().toggleByBackKey();
    EXPECT_TRUE(scene->settings().isOpen());
    game->wait(0.1);
    scene->settings().toggleByBackKey();
    EXPECT_THAT(game->takeSent(), IsSupersetOf({"pavexSendMessage 22", "pavexSendMessage 23", "pavexSendMessage 21"}));
    EXPECT_FALSE(scene->settings().isOpen());
}

TEST_F(ShopPopups, SlowEveryPopupIsWholeOnBothScreens) {
    // The entries read scene when they run, not when the table is built. This is needed because
    // every round enters a new scene.
    const std::pair<std::string, std::function<void()>> openings[] = {
        {"store", [&] { scene->showStoreCoinsWorry(); }},
        {"store_full",
         [&] {
             scene->showStoreCoinsWorry();
             Key::highestLevel.set(40);
             PassDefaultInt("shopInTimes", 9);
             // The store is already open when the level and the visit count change, so its rows
             // have to be arranged again.
             popups().coinStore->updateUnderstandPos();
         }},
        {"extra_coins",
         [&] {
             scene->showStoreCoinsWorry();
             popups().coinStore->EarthExtraCoinsLayer();
         }},
        {"booster", [&] { scene->openBoosterDialog(darkPowers); }},
        {"lantern", [&] { scene->openBoosterDialog(greenLantern, 100); }},
        {"bought", [&] { scene->showBuyAliasType(bird, BoosterOffer::one); }},
        {"bought_own_name", [&] { scene->showBuyAliasType(deleteFive, BoosterOffer::one); }},
        {"lives", [&] { scene->openLivesShop(); }},
        {"lives_bought",
         [&] {
             scene->openLivesShop();
             scene->btnBuyLive(BuyLivesType::unlimitedDay);
         }},
        {"piggy",
         [&] {
             Key::piggyActive.set(true);
             Key::piggyGold.set(500);
             scene->openPiggyBank();
         }},
        {"payout", [&] { JavaReports::notifyItemBought(14); }},
        {"rate", [&] { scene->showLinkLayer(); }},
        {"no_video", [&] { scene->showLimitAdsLayer(); }},
        {"pack", [&] { JavaReports::notifyItemBought(33); }},
        {"banner", [&] { JavaReports::notifyItemBought(13); }},
    };
    for (const bool tall : {false, true}) {
        // The screen shape is set before the relaunch, so that the new game starts with it.
        options.tall = tall;
        relaunch();
        for (const auto& [name, open] : openings) {
            enter(GameType::level);
            Key::coins.set(1250);
            open();
            game->wait(1.3);
            // Having some text is all that is checked by code here; whether the popup is whole
            // shows in the picture.
            EXPECT_THAT(game->view().texts, Not(IsEmpty())) << name;
            look(name);
            if (popups().coinStore) popups().coinStore->closeLitterCoinsLayer();
        }
    }
}

}  // namespace
