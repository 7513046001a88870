/*
 * Covers the home scene: lives and their timers, tabs, the back key, popups, purchases, gift cards
 * and the pack panel. Tests set saved keys, arrive at home at a chosen level, and act by taps,
 * clock jumps or direct calls on the scene. Waits matter throughout, since popups and slides take
 * time and several tests act on purpose while one is still moving. Messages that the game sends
 * out are collected and emptied by takeSent, so a test calls it first when it wants just those of
 * its next step.
 */
#include "core/player/lives.h"
#include "core/store_items.h"
#include "core/text/tables.h"
#include "drive/temporary_folder.h"
#include "engine/gfx/image.h"
#include "engine/io/files.h"
#include "home/boxes/milestones.h"
#include "home/rewards/home_rewards.h"
#include "home/shell/level_launcher.h"
#include "home/shell/tab_bar.h"
#include "online/server.h"
#include "online/server_clock.h"
#include "shop/popups/holiday_gift.h"
#include "support/home_test.h"
#include "support/loopback_server.h"
#include "support/promo_lists.h"

using namespace testing;

namespace {

/// Without a server no daily reward comes between a test and its subject.
class HomeSceneTest : public HomeTest {
protected:
    HomeSceneTest() : HomeTest({.server = "none"}) {}
};

constexpr std::string_view coinLabel = "top_panel/coin_panel/coin_count";

/// The pack panel's parts: the list of what a pack holds with its rows, the gift pack's group, and the OK caption.
constexpr ResourceId packListing{122}, bundleRow{618}, holidayRow{620}, giftGroup{616}, okCaption{88};
constexpr TextId okText{11};
/// The bundle that the saved-bundle pack grants, counted from 1.
constexpr IntKey savedBundleNumber{"glob_unless"};

}  // namespace

TEST_F(HomeSceneTest, LivesComeBackWithTheClock) {
    // The count starts from this moment, so the timer opens at a full half hour.
    Lives{.count = 2, .since = getAllRewrite()}.save();
    arrive(3);
    EXPECT_EQ(game->textAt("lives_timer"), "30:00");

    // 4000 seconds hold two half hours, which raise 2 lives to 4. The 400 seconds left over are
    // not credited: the timer starts again at 30:00.
    game->moveClock(4000);
    game->wait(1);
    EXPECT_EQ(game->textAt("lives/lives_count"), "4");
    EXPECT_THAT(game->textAt("lives_timer"), AnyOf("30:00", "29:59"));

    // The fifth life fills the count, and the timer gives way to the "Full" caption.
    game->moveClock(1800);
    game->wait(1);
    EXPECT_EQ(game->textAt("lives_full"), "Full");
    EXPECT_FALSE(game->sees("lives_timer"));
}

TEST_F(HomeSceneTest, LivesAreBoughtOnlyWithEnoughCoinsAndAnUnlimitedDayEnds) {
    // One coin short of the price of 299: the coin store opens in place of the purchase, and
    // nothing is granted.
    Key::coins.set(298);
    arrive(3);
    home().btnBuyLive(BuyLivesType::unlimitedDay);
    EXPECT_TRUE(isShown(home().popups().coinStore));
    EXPECT_FALSE(Lives::load().unlimited());

    Key::coins.set(299);
    home().btnBuyLive(BuyLivesType::unlimitedDay);
    EXPECT_EQ(game->textAt(coinLabel), "0");
    EXPECT_EQ(game->textAt("lives_timer"), "24:00:00");
    EXPECT_TRUE(game->sees("unlimited_mark"));
    EXPECT_THAT(game->takeSent(), Contains("sendStatistics buy_lives3_buy"));

    // Once the day is over the unlimited mark goes, and the player is left with full lives.
    game->moveClock(secondsPerDay);
    game->wait(1);
    EXPECT_FALSE(game->sees("unlimited_mark"));
    EXPECT_TRUE(game->sees("lives_full"));
}

TEST_F(HomeSceneTest, TheDaysCountersStartAgainOnTheNextDay) {
    arrive(3);
    Key::lifeVideosToday.set(4);
    // A second arrival on the same day must leave the counter alone; without this check a reset on
    // every arrival would pass too.
    arrive(3);
    EXPECT_EQ(Key::lifeVideosToday.get(), 4);
    game->moveClock(secondsPerDay);
    arrive(3);
    EXPECT_EQ(Key::lifeVideosToday.get(), 0);
}

TEST_F(HomeTest, ANewYearRestartsTheTimersAndLeavesNoServerStampInTheFuture) {
    arrive(3);
    Lives{.count = 1}.save();
    // Makes the save look a year old. The next tick at home notices it, writes the current year
    // and leaves the number of lives as it was.
    Key::yearOfLastReset.set(2025);
    game->wait(1);
    EXPECT_EQ(Key::yearOfLastReset.get(), 2026);
    EXPECT_EQ(Key::lives.get(), 1);

    // Both stamps lie ahead of the present. They are pulled back to it, as otherwise their waits
    // would run on far too long; one second is allowed for the tick between.
    Key::dailyRewardClaimTime.set(365 * secondsPerDay);
    Key::freeDropTime.set(365 * secondsPerDay);
    game->wait(1);
    EXPECT_NEAR(Key::dailyRewardClaimTime.get(), WinterTimeData::HoleTallTimeAllSecs(), 1);
    EXPECT_NEAR(Key::freeDropTime.get(), WinterTimeData::HoleTallTimeAllSecs(), 1);
}

TEST_F(HomeTest, HomeAndLevelCountOneSecondForEachSecondOfSteps) {
    constexpr int seconds = 180;
    // Measures how far the game's time moves during 180 seconds of steps. Exact equality catches a
    // second counted twice as well as one that is missed.
    const auto counted = [this] {
        const int before = WinterTimeData::HoleTallTimeAllSecs();
        game->wait(seconds);
        return WinterTimeData::HoleTallTimeAllSecs() - before;
    };
    arrive(3);
    // The readings are compared only once the clock reports that it is ready.
    ASSERT_TRUE(WinterTimeData::netCriticalIsReady());
    EXPECT_EQ(counted(), seconds) << "at home";
    play(plainLevel, walledLevel(9));
    EXPECT_EQ(counted(), seconds) << "in a level";
}

TEST_F(HomeSceneTest, TabsUnlockWithProgressAndIgnoreTapsWhileAPageSlides) {
    arrive(0);
    for (const char* tab : {"farm_tab", "free_coins_tab", "wardrobe_tab"}) EXPECT_FALSE(game->canTap(tab)) << tab;

    arrive(9);
    // Reads a mark's place within its own tab button, so that the button's movement does not
    // count.
    const auto markAt = [](Tab tab, std::string_view mark) {
        return home().tabs().button(tab)->find(mark)->position();
    };
    EXPECT_EQ(markAt(Tab::farm, "farm_dot"), (engine::Vec2{80, 80}));
    EXPECT_EQ(markAt(Tab::freeCoins, "dot_place"), (engine::Vec2{80, 80}));
    game->tap("free_coins_tab");
    // The page is still sliding at this point, so the next tap has to be ignored and free coins
    // stays the current tab.
    game->wait(0.2);
    game->tap("home_page_tab");
    game->wait(1);
    EXPECT_EQ(home().tabs().current(), Tab::freeCoins);
    EXPECT_EQ(home().tabs().button(Tab::freeCoins)->position(), (engine::Vec2{490, 140}));
    // The selected tab holds its mark at 85, 85; the farm's mark, on a tab that is not selected,
    // stays at 80, 80.
    EXPECT_EQ(markAt(Tab::freeCoins, "dot_place"), (engine::Vec2{85, 85}));
    EXPECT_EQ(markAt(Tab::farm, "farm_dot"), (engine::Vec2{80, 80}));
    EXPECT_FALSE(game->sees(homePlay));
    // Away from the home page the back key does not open the settings.
    game->back();
    EXPECT_FALSE(home().settings().isOpen());

    tapAndSettle("home_page_tab");
    // The top panel must have slid back into place; from here the back key opens the settings
    // again.
    EXPECT_NEAR(home().topPanel()->worldBox().origin.x, 0, 0.01);
    game->back();
    EXPECT_TRUE(home().settings().isOpen());
}

TEST_F(HomeSceneTest, TheBackKeyWhileThePickerClosesClosesNothingElse) {
    arrive(7);
    for (const char* closer : {"close_button", "done_button"}) {
        tapAndSettle("settings_button");
        tapAndSettle("language_button");
        ASSERT_TRUE(isShown(home().popups().languagePicker)) << closer;
        // Empties the list, so that the messages checked below come from the closing alone.
        game->takeSent();
        game->tap(closer);
        // Partway through the closing, when the picker no longer needs the key but has not gone
        // yet. The press must neither reach the settings nor send message 22.
        game->wait(0.3);
        game->back();
        game->wait(1);
        EXPECT_THAT(game->takeSent(), AllOf(Contains("pavexSendMessage 21"), Not(Contains("pavexSendMessage 22"))))
            << closer;
        EXPECT_FALSE(home().settings().isOpen()) << closer;
        // The pointer is empty after the closing, so the picker has been removed and not just
        // hidden.
        EXPECT_FALSE(home().popups().languagePicker) << closer;
    }
}

TEST_F(HomeSceneTest, TheWardrobesGuideLeavesOnlyItsTabToTap) {
    Key::wardrobePandas.set(80);
    arrive(8, GameBackType::next);
    // The guide holds the back key as well as the other buttons; tapping its own tab is the way
    // out, and that also selects the tab.
    game->back();
    game->wait(1);
    EXPECT_FALSE(home().settings().isOpen());
    for (const std::string_view other : {homePlay, {"farm_tab"}, {"settings_button"}})
        EXPECT_FALSE(game->canTap(other));

    tapAndSettle("wardrobe_tab");
    EXPECT_FALSE(home().tabs().guideShown());
    EXPECT_EQ(home().tabs().current(), Tab::wardrobe);
}

TEST_F(HomeSceneTest, TheBackKeyClosesTheTopmostDialogAndThenTogglesTheSettings) {
    Key::showLevelStartDialog.set(true);
    // With no lives left, the play button in the box opens the lives shop on top of the box, which
    // gives two dialogs to close in order.
    Lives{.count = 0, .since = getAllRewrite()}.save();
    arrive(7);
    tapAndSettle(homePlay);
    tapAndSettle("play_box/play_button");
    ASSERT_TRUE(isShown(home().popups().livesShop));

    // Presses back and returns only the messages which that press caused, as older ones are
    // dropped first.
    const auto back = [this] {
        game->takeSent();
        game->back();
        game->wait(1);
        return game->takeSent();
    };
    back();
    // The first press takes away the shop alone and the box below can be tapped again. The second
    // closes the box, and the third finds no dialog and opens the settings.
    EXPECT_TRUE(game->canTap("play_box/play_button"));
    EXPECT_THAT(back(), Contains("pavexSendMessage 21"));
    EXPECT_TRUE(game->canTap(homePlay));
    back();
    EXPECT_TRUE(home().settings().isOpen());
    back();

    tapAndSettle("top_panel/coin_panel/plus_button");
    // The coin store is an exception: the key sends nothing and the store stays open.
    EXPECT_THAT(back(), IsEmpty());
    EXPECT_TRUE(isShown(home().popups().coinStore));
}

TEST_F(HomeSceneTest, TheLastRatePromptHasNoCloseButton) {
    for (const int level : {94, 101}) {
        arrive(level, GameBackType::next);
        game->wait(1);
        ASSERT_TRUE(isShown(home().popups().rateUs));
        // At level 94 the prompt can still be closed by its button; at 101 the button is not there
        // to tap.
        EXPECT_EQ(game->canTap("close_button"), level == 94);
    }
}

TEST_F(HomeSceneTest, TheBackKeyPassesTheRatePromptOnlyBeforeItsFirstFrame) {
    arrive(7);
    home().showLinkLayer();
    // Pressed before a single frame has run, so the prompt does not hold the key yet and the
    // settings open behind it.
    game->back();
    EXPECT_TRUE(home().settings().isOpen());
    game->wait(1);
    // Now the prompt is up. Had it let the key through, the settings would have been toggled shut.
    game->back();
    game->wait(1);
    EXPECT_TRUE(home().settings().isOpen());
}

TEST_F(HomeSceneTest, TheSettingsButtonsDotShowsTheUntappedGamesOnlyWhileAdsAreAllowed) {
    constexpr std::string_view dot = "settings_button/red_dot";
    // The two sides of the limit: at level 5 the dot stays hidden even with a count of 3, and from
    // level 6 it shows that count.
    for (const int level : {5, 6}) {
        SCOPED_TRACE(level);
        arrive(level);
        home().updateRedDotRule(3);
        EXPECT_EQ(game->sees(dot), level > 5);
        if (level > 5) {
            EXPECT_EQ(game->textAt("settings_button/red_dot/red_dotNum"), "3");
        }
        // A count of 0 hides the dot at either level.
        home().updateRedDotRule(0);
        EXPECT_FALSE(game->sees(dot));
    }
}

TEST_F(HomeSceneTest, TheRatePromptFromTheSettingsIsMarkedAsAskedAtHome) {
    arrive(7);
    // Checked before the prompt is opened, so the change at the end is due to the button in the
    // settings.
    EXPECT_FALSE(home().rateRequested());
    game->back();
    game->wait(1);
    ASSERT_TRUE(home().settings().isOpen());
    tapAndSettle("rate_button");
    EXPECT_TRUE(isShown(home().popups().rateUs));
    EXPECT_TRUE(home().rateRequested());
}

TEST_F(HomeSceneTest, ClosingTheDrawersPromoGoesOnWithALevelStartThatWaited) {
    Key::showLevelStartDialog.set(true);
    arrive(7);
    RushVideoMoresGame* promo = home().settings().promoPanel();
    // The plain closing comes first, as the start dialog opened by the other one would still be
    // there. Both send the same two messages; the dialog opens only if a start had been deferred.
    for (const bool waited : {false, true}) {
        if (waited) home().launcher().deferStart();
        game->takeSent();
        promo->onBtnWearTouch();
        game->wait(0.5);
        EXPECT_THAT(game->takeSent(), IsSupersetOf({"pavexSendMessage 23", "pavexSendMessage 21"}));
        EXPECT_EQ(home().launcher().dialogOpen(), waited);
    }
}

TEST_F(HomeSceneTest, AMissedMilestoneStillArmsItsBox) {
    arrive(1);
    EXPECT_FALSE(milestoneBoxDue(9));
    // No box was opened on the way, so one is due at 35 although the player was never at home on
    // the milestone itself. Arriving there then saves 3 as the number reached.
    EXPECT_TRUE(milestoneBoxDue(35));
    arrive(35, GameBackType::winPanelClosed);
    EXPECT_EQ(MilestoneKey::reached.get(), 3);
}

TEST_F(HomeSceneTest, ThePiggyBankIsOfferedOnceAtLevelTwentyAndKeepsItsButton) {
    // Marks both milestone boxes as opened, so that neither takes the place of the piggy bank's
    // offer.
    MilestoneKey::opened(10).set(true);
    MilestoneKey::opened(20).set(true);
    arrive(20, GameBackType::winPanelClosed);
    EXPECT_TRUE(isShown(home().popups().piggyBank));

    Key::piggyGold.set(120);
    arrive(21, GameBackType::winPanelClosed);
    // The offer does not come up a second time; the button stays and shows the gold collected.
    EXPECT_FALSE(isShown(home().popups().piggyBank));
    EXPECT_EQ(game->textAt("piggy_button/amount"), "120");

    const auto heightOf = [](std::string_view name) { return nodeIn(&home(), name)->position().y; };
    // Read before the purchase, to show that the login button keeps its height while the gift
    // moves.
    const float dailyLogin = heightOf("daily_button");
    JavaReports::notifyItemBought(StoreItem::piggyBank);
    game->wait(1);
    EXPECT_FALSE(game->sees("piggy_button"));
    // The free gift moves up into the piggy bank's place; the daily login stays.
    EXPECT_FLOAT_EQ(heightOf("free_gift_corner"), 960.6f);
    EXPECT_FLOAT_EQ(heightOf("daily_button"), dailyLogin);
}

TEST_F(HomeSceneTest, PurchasesReachTheTopBarOnce) {
    // Starts well below full, so that full lives at the end can only come from the purchases.
    Lives{.count = 1, .since = getAllRewrite()}.save();
    HolidayGiftPopup::startOffer();
    arrive(3);
    for (const int item : {StoreItem::firstCoinPack, StoreItem::firstExtraCoins + 1, StoreItem::holidayGift}) {
        JavaReports::notifyItemBought(item);
    }
    game->wait(5);
    // The sum of the three purchases; one that was paid twice would take the label past it.
    EXPECT_EQ(game->textAt(coinLabel), "1450");
    EXPECT_TRUE(game->sees("lives_full"));
    // Buying the holiday gift also ends its offer.
    EXPECT_FALSE(HolidayGiftPopup::offerRunning.get());
}

TEST_F(HomeSceneTest, OneVideoPaysForOneGiftCard) {
    allowVideos();
    arrive(8);
    game->tap("gift_video_button");
    watchVideo();
    game->wait(1);

    game->tap("btn_gift_1");
    game->wait(1.5);
    const int value = std::stoi(game->textAt("btn_gift_1/figure"));
    // Taps are locked while the card turns. Waiting for the lock to go makes sure that the second
    // card fails for want of a video and not because the tap was swallowed.
    ASSERT_TRUE(game->waitUntil([] { return !home().inputLocked(); }));
    game->tap("btn_gift_2");
    game->wait(5);
    // The label shows the first card's value alone, so the second tap paid nothing.
    EXPECT_EQ(game->textAt(coinLabel), std::to_string(value));

    game->tap("cards_result/ok_button");
    // The second video allows one more card, which adds to the coins.
    watchVideo();
    game->tap("btn_gift_9");
    game->wait(5);
    EXPECT_GT(Key::coins.get(), value);
    tapAndSettle("decline_button");
    EXPECT_TRUE(game->canTap(homePlay));
}

TEST_F(HomeSceneTest, TheHiddenHolidayButtonAndTheSpareRateHintStillWork) {
    HolidayGiftPopup::startOffer();
    arrive(3);
    ASSERT_FALSE(game->sees("holiday_button"));
    // The offer is running but its button is hidden, so the test shows it by hand to reach the
    // popup behind it.
    nodeIn(&home(), "holiday_button")->setVisible(true);
    tapAndSettle("holiday_button");
    game->tap("buy_button");
    EXPECT_THAT(game->takeSent(), Contains("pavexSendMessage 65"));
    // Lets the offer run out while its popup is open; closing the popup then hides the button
    // again.
    game->moveClock(1200);
    tapAndSettle("main_panel/close_button");
    EXPECT_FALSE(game->sees("holiday_button"));

    home().showPlwomenUsLayer();
    game->wait(1);
    game->back();
    // The hint takes the back key while it is up. It goes away by itself within about four and a
    // half seconds, sends message 30 and leaves the page free to tap.
    EXPECT_FALSE(home().settings().isOpen());
    game->wait(3.5);
    EXPECT_THAT(game->takeSent(), Contains("pavexSendMessage 30"));
    EXPECT_TRUE(game->canTap(homePlay));
}

TEST_F(HomeSceneTest, TheSparePiggyBankOperationsHoldAndLetGoWithoutOpeningIt) {
    arrive(14);
    // Creates the piggy bank without showing it, so the page below can still be tapped.
    home().WolfPiggyBankLayer();
    ASSERT_TRUE(home().popups().piggyBank);
    EXPECT_FALSE(home().popups().piggyBank->isShown());
    EXPECT_TRUE(game->canTap(homePlay));
    home().closePiggyBankTuple();
    home().closeDiningroomBankSuccessPurpose();
    EXPECT_FALSE(home().popups().piggyBank);
    // After both closing calls the pointer is empty, and opening creates and shows a new panel.
    home().openPiggyBank();
    game->wait(1);
    EXPECT_TRUE(isShown(home().popups().piggyBank));
}

TEST_F(HomeSceneTest, ThePackPanelRemovedAtOnceLeavesTheNextPackAPanelOfItsOwn) {
    arrive(14);
    home().ShowCoinsBonusLayer(StoreItem::giftPack);
    game->wait(1);
    PackPanel* first = home().popups().packPanel;
    ASSERT_TRUE(isShown(first));
    // Removes the panel in the same step, with no closing animation to wait for, so the next pack
    // is opened straight away.
    home().closeIdlBonusLayerIsland();
    EXPECT_FALSE(isShown(home().popups().packPanel));
    home().ShowCoinsBonusLayer(StoreItem::sweetGift);
    ASSERT_TRUE(home().popups().packPanel);
    // The old pointer serves only for this comparison and is not followed after the removal.
    EXPECT_NE(home().popups().packPanel.get(), first);
    game->wait(1);
    EXPECT_TRUE(isShown(home().popups().packPanel));
}

TEST_F(HomeSceneTest, APendingOfferAndAGiftPackBoughtTogetherLeaveTheGiftPackOnThePanel) {
    arrive(14);
    // Both purchases are pending before the next tick, so one tick has to deal with the two of
    // them.
    Key::boughtOffer.set(19);
    Key::boughtGiftPack.set(true);
    game->wait(1.5);
    PackPanel* panel = home().popups().packPanel;
    ASSERT_TRUE(isShown(panel));
    EXPECT_TRUE(panel->find(NodeName(giftGroup).text)->visible());
    // Both keys are cleared although the panel shows just the gift pack; one that stayed set would
    // bring its pack up again.
    EXPECT_EQ(Key::boughtOffer.get(), 0);
    EXPECT_FALSE(Key::boughtGiftPack.get());
}

TEST_F(HomeSceneTest, AtHomeOnlyBundlesTheHolidayGiftAndTheGiftPackShowWhatTheyHold) {
    arrive(14);
    savedBundleNumber.set(2);
    struct Case {
        int packId;
        std::optional<ResourceId> shown;  // The row or the group that lists the pack, if any.
    };
    // Packs without a row or a group still open the panel, but list nothing on it.
    const Case cases[] = {{0, bundleRow},     {108, bundleRow},   {StoreItem::holidayGift, holidayRow},
                          {22, giftGroup},    {12, std::nullopt}, {16, std::nullopt},
                          {17, std::nullopt}, {18, std::nullopt}, {19, std::nullopt},
                          {34, std::nullopt}, {29, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packId);
        home().ShowCoinsBonusLayer(c.packId);
        game->wait(0.5);
        PackPanel* panel = home().popups().packPanel;
        ASSERT_TRUE(isShown(panel));
        const engine::Node* contents = panel->find(NodeName(packListing).text);
        // The gift group stands apart from the list, so the list stays hidden for it. An empty
        // value ends the test before it is read.
        EXPECT_EQ(contents->visible(), c.shown && *c.shown != giftGroup);
        EXPECT_FALSE(contents->find("pack_tiles")->visible());
        // An empty value equals no group, so this is false for packs that show nothing.
        EXPECT_EQ(panel->find(NodeName(giftGroup).text)->visible(), c.shown == giftGroup);
        const auto* ok = panel->find<engine::Label>(NodeName(okCaption).text);
        const engine::Size box = textBox(okText), size = ok->size();
        // The caption is fitted to its box by the tighter side and then enlarged by a fifth. A box
        // of 100 by 40 and a text of 50 by 40 give ratios of 2 and 1, so the scale is 1.2.
        EXPECT_FLOAT_EQ(ok->scaleX(), 1.2f * std::min(box.width / size.width, box.height / size.height));
        if (c.packId == 108) {
            EXPECT_EQ(panel->find<engine::Label>("num_0")->text(), "x600");
        }
        // Removes the panel before the next case, which therefore starts with one of its own.
        home().closeIdlBonusLayerIsland();
    }
}

TEST_F(HomeSceneTest, TheHolidayGiftsOkCountsTheCoinLabelOverWhileOtherPacksShowTheCoinsAtOnce) {
    arrive(14);
    for (const int packId : {StoreItem::holidayGift, 18}) {
        SCOPED_TRACE(packId);
        home().ShowCoinsBonusLayer(packId);
        game->wait(1);
        const int shown = std::stoi(game->textAt("coin_panel/coin_count"));
        // Changes the saved coins behind the label's back, so there is a gap to close when OK is
        // tapped.
        Key::coins.add(300);  // Coins that the label has not shown yet.
        game->tap("ok_button");
        // A tenth of a second is too short for the count to finish: for the holiday gift the label
        // is between the old and the new number, for the other pack it is already there.
        game->wait(0.1);
        const int next = std::stoi(game->textAt("coin_panel/coin_count"));
        if (packId == StoreItem::holidayGift) {
            EXPECT_GT(next, shown);
            EXPECT_LT(next, Key::coins.get());
        } else {
            EXPECT_EQ(next, Key::coins.get());
        }
        // Either way the label ends on the saved coins.
        game->wait(5);
        EXPECT_EQ(std::stoi(game->textAt("coin_panel/coin_count")), Key::coins.get());
    }
}

namespace {

/// A server that tells the time and offers five games in each of its lists, so that a cold start can bring its ad.
class HomeStartAdTest : public HomeTest {
protected:
    HomeStartAdTest() : HomeTest(served()) {}

    // Runs before the base class is constructed, so the folder and the server cannot be members.
    // As static locals they are made on the first call and live until the program ends, which
    // keeps the server answering for as long as the game may ask.
    static drive::Options served() {
        static drive::TemporaryFolder folder;
        static LoopbackServer server;
        const auto file = folder.path() / "game.png";
        engine::savePng(engine::Image({64, 64}), file);
        std::vector<std::string> names;
        for (int number = 1; number <= 5; ++number) {
            names.push_back(fillIn("game%d.png", number));
            // All five names get the same plain picture.
            server.serve("/" + names.back(), {*engine::readFile(file)});
        }
        servePromoLists(server, names);
        // The server answers with the time at which the game itself starts, so the two clocks
        // agree and no day change comes in between.
        const engine::DateTime now = drive::Options{}.now;
        server.serve(std::string(clockPath), {fillIn("%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day,
                                                     now.hour, now.minute, now.second)});
        return {.server = server.address()};
    }
};

}  // namespace

TEST_F(HomeStartAdTest, TheDaysGiftWaitsUnderTheStartAd) {
    Key::launches.set(5);
    Key::highestLevel.set(10);
    // The restart makes the launch below a cold start that finds both values in the save.
    restart();
    game->launch();
    ASSERT_TRUE(game->waitUntil([&] { return game->scene() == "home"; }));
    game->wait(1);
    ASSERT_TRUE(home().popups().bigAd->isShowing());
    // The gift's panel is open at the same time as the ad, so it does not wait for the ad to close
    // before it opens.
    EXPECT_TRUE(home().rewards().dailyPanelOpen());
}
