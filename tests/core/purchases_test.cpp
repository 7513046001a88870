/*
 * Follows a purchase from the Java report to the coins, tools and marks it leaves, through full
 * keys, a second thread and sudden death. A report only queues the item; the grant comes while the
 * game runs, which is why buy waits after reporting. Coins go through the host's
 * UpdateGoldProcess, and a bundle goes to the host's coin store if one is held. Tests that restart
 * keep the same save, so an item must be granted once, neither lost nor repeated.
 */
#include <set>
#include <thread>

#include "core/java/bridge.h"
#include "core/java/java_reports.h"
#include "core/player/user_data.h"
#include "core/store_items.h"
#include "engine/io/store.h"
#include "support/fake_views.h"
#include "support/sudden_death.h"
#include "support/test_host.h"

namespace {

using namespace testing;

class Purchases : public HostTest {
protected:
    // An empty list reports nothing and only gives waiting items time to be granted.
    void buy(std::initializer_list<int> items) {
        for (const int item : items) JavaReports::notifyItemBought(item);
        game->wait(0.2);
    }
    static int stored(std::string_view key) { return engine::store().getInt(key); }

    /// Runs a launch of its own in another process, up to its death, and then launches here on the same save.
    void afterDeathDuring(const std::function<void()>& work) {
        // The driver here has to go first, so that the child process alone runs on the save.
        game.reset();
        runUntilKilled([&] {
            game = std::make_unique<drive::Driver>(options);
            relaunch();
            work();
        });
        game = std::make_unique<drive::Driver>(options);
        relaunch();
        game->wait(0.2);
    }
};

TEST_F(Purchases, CoinItemsReachTheHostAndItsStore) {
    FakeCoinStore store;
    host->coinStore = &store;
    buy({2});
    // Item 2 leaves this mark at 0; it is set only after the items bought below.
    EXPECT_EQ(stored("butt_log"), 0);
    Key::piggyGold.set(420);
    Key::piggyFirstNotice.set(true);
    buy({3, 13, 14, 9});
    EXPECT_THAT(host->takeCalls(), ElementsAre("UpdateGoldProcess 500", "UpdateGoldProcess 1000",
                                               "UpdateGoldProcess 125 extraPack", "UpdateGoldProcess 420 piggy"));
    EXPECT_THAT(store.calls, ElementsAre("updateNondependentNum", "updateNondependentNum", "updateNondependentNum",
                                         "updateCompatibleNodePos", "bundle 3"));
    EXPECT_TRUE(stored("butt_log") && stored("ever_sign") && !stored("safe_path"));
    // The key holds an item that still waits for its grant, and -1 once none does.
    EXPECT_EQ(stored("fair_dataset"), -1);
}

TEST_F(Purchases, ABundleIsGrantedHereWhileNoStoreIsHeld) {
    buy({9});
    EXPECT_THAT(host->takeCalls(), ElementsAre("ShowCoinsBonusLayer 2"));
    for (const char* key :
         {"ebco_computational", "gran_player", "welc_thriller", "bang_match", "copy_careless", "type_unchecked"}) {
        EXPECT_EQ(stored(key), 3) << key;
    }
    EXPECT_EQ(UserData::getAirportCount(), 1000);

    // Only 100 coins fit below the cap, so the bundle's coins are cut off there.
    Key::coins.set(maxCoins - 100);
    buy({11});
    EXPECT_EQ(UserData::getAirportCount(), maxCoins) << "a bundle stops at the cap like every other grant";
}

TEST_F(Purchases, EachItemLeavesItsMarkAndMostRemoveTheAds) {
    const std::map<int, const char*> flags{{12, "crow_coffee"}, {15, "fact_bird"},     {16, "comm_searching"},
                                           {17, "cow_plane"},   {18, "huge_decide"},   {22, "deal_climb"},
                                           {26, "bb_meeting"},  {27, "wedd_idl"},      {28, "isla_overflow"},
                                           {34, "fan_farther"}, {35, "buy_sweet_gift"}};
    const std::set keepAds{0, 12, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 34, 36};
    for (int item = 0; item <= 36; ++item) {
        // Cleared on each pass, or the first item that removes the ads would hide what the later
        // ones do.
        Key::adsRemoval.set(0);
        buy({item});
        EXPECT_EQ(adsRemoved(), !keepAds.contains(item)) << item;
        EXPECT_TRUE(!flags.contains(item) || stored(flags.at(item))) << item;
        // Taking the value also frees the key. Left in place, item 19 would keep item 20 waiting.
        EXPECT_EQ(Key::boughtOffer.take(), item >= 19 && item <= 21 ? item : 0);
        EXPECT_EQ(Key::boughtExtraCoins.take(), item >= 23 && item <= 25 ? item : 0);
        EXPECT_EQ(Key::boughtTimedPack.take(), item >= 29 && item <= 33 ? item : 0);
    }
}

TEST_F(Purchases, AnItemWaitsForItsKeyWithoutHoldingUpOthers) {
    // 23 and 25 need the same key, so 25 waits behind 23, as does the second of two equal packs.
    // Item 1 needs no such key and pays its 150 coins although it was reported after them.
    buy({23, 25, 22, 22, 1, 12, 12});
    EXPECT_EQ(UserData::getAirportCount(), 150);
    EXPECT_EQ(stored("fair_dataset"), 25);

    relaunch();
    EXPECT_EQ(Key::boughtExtraCoins.take(), 23);
    EXPECT_TRUE(Key::boughtGiftPack.take());
    // The keys were emptied above, so the items that waited can now move up, even though they were
    // bought before the relaunch.
    buy({});
    EXPECT_EQ(Key::boughtExtraCoins.take(), 25);
    EXPECT_TRUE(Key::boughtGiftPack.take());
    EXPECT_EQ(stored("fair_dataset"), -1);
}

TEST_F(Purchases, NoneIsLostWhileAnotherThreadReports) {
    constexpr int purchases = 100;
    std::jthread java([] {
        for (int i = 0; i < purchases; ++i) JavaReports::notifyItemBought(1);
    });
    game->wait(1);
    // All reports must be in before the last wait, otherwise some could arrive after the coins are
    // counted.
    java.join();
    game->wait(2);
    EXPECT_EQ(UserData::getAirportCount(), purchases * 150);
}

TEST_F(Purchases, OneReportedJustBeforeAKillArrivesOnce) {
    // The game gets no time to run between the reports and the death, so the reports themselves
    // must reach the save.
    afterDeathDuring([] {
        JavaReports::notifyItemBought(5);
        JavaReports::notifyOfferwallCoinsGot(30);
        dieNow();
    });
    EXPECT_THAT(host->takeCalls(), ElementsAre("UpdateGoldProcess 5000", "UpdateGoldProcess 30"));
    // Another launch on the same save must not grant again: the total stays 5000 + 30.
    relaunch();
    buy({});
    EXPECT_EQ(UserData::getAirportCount(), 5030);
}

TEST_F(Purchases, AKillInMidGrantPaysOnce) {
    struct DyingHost : TestHost {
        void UpdateGoldProcess(const CoinGrant& grant) override {
            // The coins are handled first and the process dies before the grant returns, the
            // moment at which a repeat would show as 10000.
            TestHost::UpdateGoldProcess(grant);
            dieNow();
        }
    };
    afterDeathDuring([this] {
        game->show(engine::make<DyingHost>());
        buy({5});
    });
    EXPECT_EQ(UserData::getAirportCount(), 5000);
}

TEST_F(Purchases, ThoseReportedBeforeTheSaveIsOpenKeepTheirPlace) {
    game.reset();
    JavaReports::notifyItemBought(1);
    JavaReports::notifyOfferwallCoinsGot(50);
    game = std::make_unique<drive::Driver>(options);
    JavaReports::notifyItemBought(2);
    JavaReports::notifyOfferwallCoinsGot(70);
    relaunch();
    buy({});
    // The second offerwall report replaces the amount but keeps the place of the first, so 70
    // comes between items 1 and 2.
    EXPECT_THAT(host->takeCalls(),
                ElementsAre("UpdateGoldProcess 150", "UpdateGoldProcess 70", "UpdateGoldProcess 500"));
}

TEST_F(Purchases, TheLastOfferwallReportWins) {
    JavaReports::notifyOfferwallCoinsGot(50);
    JavaReports::notifyOfferwallCoinsGot(70);
    buy({});
    // The amounts are not added up: 70, not 120.
    EXPECT_THAT(host->takeCalls(), ElementsAre("UpdateGoldProcess 70"));
}

TEST_F(Purchases, AnEarlyInterstitialBecomesTheOwnBigAdIfThatIsReady) {
    FakeBigAd ad;
    host->bigAd = &ad;
    for (const bool ready : {false, true}) {
        ad.ready = ready;
        game->step();
        sendMesseageWizardAndroid(JavaMessage::interstitialAd);
        game->wait(0.1);
    }
    // Only the pass with a ready ad shows anything, and in neither pass does a request leave the
    // game.
    EXPECT_THAT(ad.calls, ElementsAre("show 3"));
    EXPECT_THAT(game->takeSent(), IsEmpty());
}

}  // namespace
