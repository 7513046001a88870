/*
 * Exercises the two kinds of reward on the home scene: the free-coins page with its timed gift,
 * video rows and reward panel, and the daily login gifts. A tap on a row or on the panel's button
 * asks for a video, the simulated video ends, and the panel shows an amount that is paid at once
 * or when its button is pressed. The page appears as a tab, as a popup over the lives shop, in the
 * ball drop and inside a level, and the cases check that the payment agrees whichever way it was
 * reached. Time is steered by moving the clock or the saved stamps, and balances are read after
 * waits that let the coin flights end. Both suites run twice, once for each value of their
 * parameter.
 */
#include "support/rewards_test.h"

#include <cmath>

#include "core/java/rewarded_video.h"
#include "core/screen.h"
#include "core/text/tables.h"
#include "core/ui/button.h"
#include "data/text_files.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/stage.h"
#include "engine/ui/sprite.h"
#include "home/boxes/box_prizes.h"
#include "home/rewards/daily_rules.h"
#include "home/rewards/home_rewards.h"
#include "shop/free_coins/free_coin_rules.h"
#include "shop/free_coins/free_coins_page.h"
#include "shop/free_coins/free_coins_popup.h"

namespace {

constexpr std::string_view gift = "item_1/btn", firstRow = "item_3/btn", secondRow = "item_4/btn";
constexpr std::string_view panelButton = "free/action_button", panelClose = "free/close_button";
constexpr std::string_view dailyClaim = "daily_claim_button";

class FreeCoinsTest : public RewardsTest {
protected:
    void openTab() {
        arrive(9);
        tapAndSettle("free_coins_tab");
    }

    /// Watches the video of a button, and returns the amount that the panel shows.
    int watch(std::string_view button) {
        hammer(button);
        watchVideo();
        game->wait(1);
        // The label carries a plus sign, as in "+1", which std::stoi accepts. A label such as "X1"
        // would make it throw, so such cases read the text directly.
        return std::stoi(game->textAt("amount_label"));
    }

    // The wait covers the flight of the coins and the panel's change afterwards, so that callers
    // can compare balances straight away.
    void collect() {
        hammer(panelButton);
        game->wait(2.6);
    }

    /// Goes to the ball drop from the tab, and opens the free-coins popup there.
    void openPopupInBallDrop();

    /// The ways through the free-coins page in one visit: its tab, the home map's tab, the popup by way of the lives
    /// shop, and the popup's close button with the lives shop after it.
    enum class Way { tab, homeMap, popup, close };
    void go(const std::vector<Way>& ways);
};

// The steps depend on each other: the popup is reached through the lives shop, and a close expects
// that popup to be open, with the shop still under it for the back key.
void FreeCoinsTest::go(const std::vector<Way>& ways) {
    for (const Way way : ways) {
        switch (way) {
            case Way::tab: tapAndSettle("free_coins_tab"); break;
            case Way::homeMap: tapAndSettle("home_page_tab"); break;
            case Way::popup:
                tapAndSettle("add_lives_button");
                tapAndSettle("lives_4/free_coins_button");
                break;
            case Way::close:
                tapAndSettle("page_header/close_button");
                game->back();
                game->wait(1);
                break;
        }
    }
}

// Gives the first hosting layer directly under the running scene, or null when there is none.
// Layers nested deeper are not found.
engine::Node* runningHost() {
    for (engine::Node* child : engine::stage().scene()->children()) {
        if (dynamic_cast<HostingLayer*>(child)) return child;
    }
    return nullptr;
}

void FreeCoinsTest::openPopupInBallDrop() {
    openTab();
    game->tap("item_2/btn");
    // A failed ASSERT leaves only this helper and not the test that called it. Callers therefore
    // check HasFatalFailure() before they go on.
    ASSERT_TRUE(game->waitUntil([this] { return game->scene() == "ball-drop"; }));
    game->wait(1);
    GameFreeCoinsAndPutIl::showFreeWetPrizeMoreLayer(runningHost());
    game->wait(1);
}

TEST(FreeCoinRulesTest, TheJarGainsACoinEveryHalfMinute) {
    // A coin is added just below each multiple of thirty: 270 s left still give 0, while 269 give
    // 1. At 300 s and above the result is -1, and at 0 or below the jar is full with 10.
    for (const auto& [left, level] :
         {std::pair{5000, -1}, {300, -1}, {299, 0}, {270, 0}, {269, 1}, {135, 5}, {1, 9}, {0, 10}, {-50, 10}}) {
        EXPECT_EQ(jarLevel(left), level) << left;
    }
}

TEST_P(FreeCoinsTest, TheTabAndThePopupShareOnePageThatAnnouncesItselfWhenBuilt) {
    using enum Way;
    // The number beside each route is how often the page is built. Going to the home map keeps the
    // page, so the popup after it shows the same one; closing the popup ends it, and the next
    // visit builds another.
    const std::vector<std::pair<std::vector<Way>, int>> routes{
        {{tab}, 1},
        {{tab, homeMap, popup}, 1},
        {{tab, homeMap, tab, homeMap, popup}, 1},
        {{popup, close, popup}, 2},
        {{tab, homeMap, popup, close, tab}, 2},
    };
    for (const auto& [ways, interstitials] : routes) {
        arrive(9);
        // Throws away what the arrival has sent, so that only the messages of the route are
        // counted.
        game->takeSent();
        go(ways);
        EXPECT_EQ(std::ranges::count(game->takeSent(), "pavexSendMessage 3"), interstitials) << ways.size();
        // Looks at the home's direct children by type. Two pages here would mean that the tab and
        // the popup had each made their own.
        const auto pages = std::ranges::count_if(
            home().children(), [](const engine::Node* child) { return dynamic_cast<const FreeCoinsPage*>(child); });
        EXPECT_EQ(pages, 1) << ways.size();
        EXPECT_TRUE(game->sees(gift)) << ways.size();
    }
}

TEST_P(FreeCoinsTest, AVideoAskedForAgainPaysTheFirstRowWhileThePageIsOpen) {
    using enum Way;
    // Whether the page is open when the panel asks again, and so whether the row pays and moves its bar on.
    const std::vector<std::pair<std::vector<Way>, bool>> visits{
        {{}, false},
        {{tab, homeMap}, true},
        {{popup, close}, false},
        {{tab}, true},
    };
    for (const auto& [ways, rowPays] : visits) {
        arrive(9);
        go(ways);
        Key::coins.set(0);
        // Starts the bar at 1, so that a paid row moves it to 2 and an unpaid one leaves it where
        // it was.
        Key::freeCoinsStepsToday.set(1);
        watchVideo();  // Nobody asked for this one.
        game->wait(1);
        collect();
        EXPECT_EQ(Key::coins.get(), unclaimedVideoCoins());
        // The coins of this second video come without another press, so only the flight has to be
        // waited for. The amount is the same whether or not the row is credited.
        const int coins = watch(panelButton);
        game->wait(2.6);
        EXPECT_EQ(Key::coins.get(), unclaimedVideoCoins() + coins) << ways.size();
        EXPECT_EQ(Key::freeCoinsStepsToday.get(), rowPays ? 2 : 1) << ways.size();
        EXPECT_EQ(Key::freeCoinsVideosToday.get(), rowPays ? 1 : 0) << ways.size();
        tapAndSettle(panelClose);
        // Saved keys outlive the visit. Without this reset the count of one visit would be carried
        // into the next.
        Key::freeCoinsVideosToday.set(0);
    }
}

TEST_P(FreeCoinsTest, OverAFreeCoinsPopupInALevelTheNoVideoNoticeStandsOnTop) {
    // The videos of the first row watched today, whether one is on offer, and what the notice says.
    const std::vector<std::tuple<int, bool, TextId>> cases{{20, true, TextId{299}}, {3, false, TextId{343}}};
    for (const auto& [watched, available, message] : cases) {
        play(plainLevel, walledLevel(9));
        scene().showFreeWetPrizeMoreLayer();
        game->wait(1);
        Key::freeCoinsVideosToday.set(watched);
        JavaReports::sendVideoStatus(available ? 1 : 0);
        tapAndSettle(firstRow);
        EXPECT_EQ(game->textAt("description"), localizedText(message)) << watched;
        ASSERT_TRUE(game->canTap("ok_button")) << watched;
        // The second row lies under the notice and must not take taps until the notice is closed.
        // A refused request must also leave no video awaited, or a later one would be paid to this
        // row.
        EXPECT_FALSE(game->canTap(secondRow)) << watched;
        tapAndSettle("ok_button");
        EXPECT_TRUE(game->canTap(secondRow)) << watched;
        EXPECT_FALSE(awaitsVideo(GameFreeCoinsAndPutIl::getInstance())) << watched;
        tapAndSettle("page_header/close_button");
    }
    // The last case has reported that no video is available, so the status is put back.
    JavaReports::sendVideoStatus(1);
}

TEST_P(FreeCoinsTest, InALevelTheGiftsCoinsFlyToTheLevelsCoinCounter) {
    play(plainLevel, walledLevel(9));
    scene().showFreeWetPrizeMoreLayer();
    game->wait(1);
    hammer(gift);
    game->wait(0.85);  // The first coin has landed, and left its spark where it did.
    look("free_coins_level_flight");
    std::vector<engine::Vec2> sparks;
    for (const engine::Node* child : GameFreeCoinsAndPutIl::getInstance()->children()) {
        // The sparks are particle systems hung directly on the page. They stay where a coin
        // landed, which tells the end of the flight without catching a coin in the air.
        if (dynamic_cast<const engine::ParticleSystem*>(child)) sparks.push_back(child->worldPosition());
    }
    const engine::Vec2 counter = nodeIn(hud().topBar.node(), "coins")->worldPosition();
    // Only the height is compared, with 30 units to spare, and one matching spark is enough.
    EXPECT_THAT(sparks, Contains(testing::Field(&engine::Vec2::y, testing::FloatNear(counter.y, 30))));
    game->wait(2);
    tapAndSettle("page_header/close_button");
}

TEST_P(FreeCoinsTest, TheGiftPaysOnceEveryFiveMinutes) {
    openTab();
    look("free_coins");
    hammer(gift);
    EXPECT_EQ(Key::coins.get(), 10);
    EXPECT_EQ(game->textAt("btn/clock_label"), "04 : 59");
    const engine::Node* jarPlace = home().find("ui_1");
    ASSERT_NE(jarPlace, nullptr);
    const auto* jar = dynamic_cast<const engine::Rig*>(jarPlace->children().front().get());
    ASSERT_NE(jar, nullptr);

    // After 290 s and a wait of 3 the gift is still a few seconds away, so the button must refuse.
    // The wait of 8 brings the total to 301 s, just past the five minutes, and the second claim
    // makes 10 into 20.
    game->moveClock(290);
    game->wait(3);
    EXPECT_THAT(jar->animation(), testing::AnyOf("collect", "collect2"));
    EXPECT_EQ(game->textAt("page_coin_count"), "10");
    EXPECT_FALSE(game->canTap(gift));
    game->wait(8);
    hammer(gift);
    EXPECT_EQ(Key::coins.get(), 20);
}

TEST_P(FreeCoinsTest, AnEmptiedJarReadsNoughtAndSoDoesOneWithMoreThanFiveMinutesToGo) {
    openTab();
    hammer(gift);
    const auto* jar = dynamic_cast<const engine::Rig*>(home().find("ui_1")->children().front().get());
    ASSERT_NE(jar, nullptr);
    const auto* label = nodeIn<engine::Label>(home().find("item_1"), "figure");
    // Just after the claim; with the clock set back until more than 300 s are left, which is below nought; at 299 s.
    for (const int left : {299, 305, 299}) {
        // Moves the clock by the difference between the time left and the time wanted. With 298 s
        // left and 305 wanted that is -7, so the clock goes back; a wanted value below the current
        // one moves it forward.
        game->moveClock(freeGiftSecondsLeft() - left);
        // The empty state lasts only briefly before the jar starts to collect again, so it is
        // caught by polling for up to 1.2 s instead of after a fixed wait.
        EXPECT_TRUE(game->waitUntil([jar] { return jar->animation() == "empty"; }, 1.2)) << left;
        game->wait(1);
        EXPECT_THAT(jar->animation(), testing::AnyOf("collect", "collect2")) << left;
        // At 305 s jarLevel() gives -1, which must not reach the label: it reads 0 there just as
        // it does at 299 s.
        EXPECT_EQ(label->text(), "0") << left;
    }
}

/// The free-coins page that the home scene added last; null when it holds none.
FreeCoinsPage* lastFreeCoinsPage(engine::Node& home) {
    // The loop runs on after a match, so a later page replaces an earlier one.
    FreeCoinsPage* page = nullptr;
    for (engine::Node* child : home.children()) {
        if (auto* found = dynamic_cast<FreeCoinsPage*>(child)) page = found;
    }
    return page;
}

/// Where the first coin of the flight that has just started stands, a step after it set off downwards.
engine::Vec2 firstFlyingCoin(engine::Node& home) {
    engine::Vec2 place{};
    for (engine::Node* child : home.children()) {
        // A flight is recognised by its z-order of 100 and a sprite as its first child. If several
        // nodes fit, the last one wins, and with none the result stays at the origin.
        if (child->zOrder() != 100 || child->children().empty()) continue;
        if (dynamic_cast<engine::Sprite*>(child->children().front().get())) {
            place = child->children().front()->worldPosition();
        }
    }
    return place;
}

TEST_P(FreeCoinsTest, TheGiftsCoinsStartAtTheJarAndOverTheLivesShopAsTheScreenPlacesIt) {
    arrive(9);
    for (const bool overLivesShop : {false, true}) {
        // Puts the last claim two full periods back, so that the gift is ready in both rounds
        // although the first round has just claimed it.
        Key::freeGiftStamp.set(getAllRewrite() - 2 * FreeCoinRules::giftSeconds);
        go({overLivesShop ? Way::popup : Way::tab});
        // Read before the tap, as the place where the coins must start.
        const engine::Vec2 jar = home().find("ui_1")->children().front()->worldPosition();
        game->tap(gift);
        // Over the lives shop the flight is shifted by the screen's offset, while as a tab it
        // starts at the jar's own height. The height gets a wider margin than the side because the
        // first coin has already moved down a step.
        const float lift = overLivesShop ? getPosY() : 0;
        EXPECT_NEAR(firstFlyingCoin(home()).x, jar.x + 10, 6) << overLivesShop;
        EXPECT_NEAR(firstFlyingCoin(home()).y, jar.y + 10 + lift, 16) << overLivesShop;
        // The flight has to end before the page is left, since flying coins hold the page's close
        // button.
        game->wait(2.5);
        go({overLivesShop ? Way::close : Way::homeMap});
    }
}

TEST_P(FreeCoinsTest, TheGiftAlsoCoolsDownBeforeItsTabIsUnlocked) {
    // At index 6 the way to the gift leads through the lives shop, which stays open under the
    // popup. That is why the popup can be opened a second time further down without opening the
    // shop again.
    arrive(6);
    tapAndSettle("add_lives_button");
    tapAndSettle("free_coins_button");
    look("free_coins_popup");
    hammer(gift);
    game->wait(2.5);
    tapAndSettle("page_header/close_button");
    EXPECT_FALSE(home().rewards().blocksBackKey());

    tapAndSettle("free_coins_button");
    EXPECT_FALSE(game->canTap(gift));
    // The whole cooldown passes at once, and the short wait lets the page notice it. The button is
    // only looked at and not pressed, so the coins remain at 10.
    game->moveClock(300);
    game->wait(1.1);
    EXPECT_TRUE(game->canTap(gift));
    EXPECT_EQ(Key::coins.get(), 10);
}

TEST_P(FreeCoinsTest, TheGiftCornerShowsFromLevelNineCountsDownAndLeadsToTheFreeCoins) {
    // Index 8 is the last arrival without the corner and 9 the first with it.
    arrive(8);
    EXPECT_FALSE(game->sees("free_coins_button"));
    Key::freeGiftStamp.set(getAllRewrite());
    arrive(9);
    game->wait(1.1);
    look("free_gift_corner");
    // Only the tens of the seconds are fixed, so the time that arriving and waiting take does not
    // matter.
    EXPECT_THAT(game->textAt("free_coins_button/clock_label"), testing::StartsWith("04:5"));
    EXPECT_FALSE(game->sees("free_coins_button/ready_rays"));
    EXPECT_TRUE(game->canTap("free_gift_corner/free_coins_button"));
    game->moveClock(FreeCoinRules::giftSeconds);
    game->wait(1.1);
    EXPECT_TRUE(game->sees("free_coins_button/ready_rays"));
    tapAndSettle("free_gift_corner/free_coins_button");
    ASSERT_TRUE(game->canTap(gift));
    // The claim counts the corner down again at once, under the popup.
    game->tap(gift);
    EXPECT_EQ(game->textAt("free_coins_button/clock_label"), "04:59");
    EXPECT_FALSE(game->sees("free_coins_button/ready_rays"));
}

TEST_P(FreeCoinsTest, TheFirstVideoPaysOnTheButtonAndTheNextAtOnce) {
    openTab();
    const int first = watch(secondRow);
    look("video_reward");
    // The first amount is on show but not yet in the balance, and the panel offers no way to close
    // it unpaid. For the second video the balance is checked before any press of the button.
    EXPECT_EQ(Key::coins.get(), 0);
    EXPECT_FALSE(game->sees(panelClose));
    collect();
    look("video_reward_again");
    EXPECT_EQ(Key::coins.get(), first);

    const int second = watch(panelButton);
    EXPECT_EQ(Key::coins.get(), first + second);
    EXPECT_EQ(Key::freeCoinsVideosEver.get(), 2);
    // Both videos belong to the second row: the overall count rises to 2, while the first row's
    // count for the day stays at 0.
    EXPECT_EQ(Key::freeCoinsVideosToday.get(), 0);
}

TEST_P(FreeCoinsTest, AnyCoinFlightHoldsThePanelsButtonsAndThePagesClose) {
    openTab();
    watch(secondRow);
    collect();
    // Starts a flight that has nothing to do with the panel, to show that the buttons are held by
    // any coins in the air and not just by the panel's own payment.
    home().CoffeeGoldAni({360, 640}, FreeCoinsPage::coinIcon, 5, 5);
    for (const std::string_view button : {panelButton, panelClose}) EXPECT_FALSE(game->canTap(button)) << button;
    const FreeCoinsPage* page = lastFreeCoinsPage(home());
    ASSERT_NE(page, nullptr);
    // They also look disabled while the coins fly.
    const std::array<const engine::Widget*, 3> held{nodeIn<engine::Widget>(home().find("free"), "action_button"),
                                                    nodeIn<engine::Widget>(home().find("free"), "close_button"),
                                                    page->find<engine::Widget>("close_button")};
    for (const engine::Widget* button : held) {
        EXPECT_FALSE(button->enabled()) << button->name();
        EXPECT_EQ(button->color(), disabledTint) << button->name();
    }
    // By now the flight is over, and the same widgets must be enabled and back to their plain
    // colour.
    game->wait(1.4);
    for (const std::string_view button : {panelButton, panelClose}) EXPECT_TRUE(game->canTap(button)) << button;
    for (const engine::Widget* button : held) {
        EXPECT_TRUE(button->enabled()) << button->name();
        EXPECT_EQ(button->color(), engine::white) << button->name();
    }
}

TEST_P(FreeCoinsTest, TheFifthVideoBringsAColourBubbleAndNoCoinsWithoutAnother) {
    openTab();
    // Four steps are done, so the next video is the fifth. The 1 on the label stands for the
    // bubble, which is why the coins are still 0 after collecting.
    Key::freeCoinsStepsToday.set(4);
    const int bubbles = Key::colourBubbles.get();
    EXPECT_EQ(watch(firstRow), 1);
    EXPECT_EQ(Key::colourBubbles.get(), bubbles + 1);
    collect();
    EXPECT_EQ(Key::coins.get(), 0);
    // One video and its collection take the counter from 4 to 6, so the bar does not stop on the
    // fifth step.
    EXPECT_EQ(Key::freeCoinsStepsToday.get(), 6);

    watchVideo();
    // The coins come with the following video. Only a lower bound is checked, and the bubble must
    // not be given again.
    EXPECT_GE(Key::coins.get(), 4);
    EXPECT_EQ(Key::colourBubbles.get(), bubbles + 1);
}

TEST_P(FreeCoinsTest, CoinsWaitingForTheButtonArePaidAsShown) {
    openTab();
    const int first = watch(secondRow);
    // The second video ends before the first is collected. Its coins are added to the waiting
    // ones, and one press then pays the sum shown on the label.
    watchVideo();  // Nobody asked for this one.
    EXPECT_EQ(game->textAt("amount_label"), "+" + std::to_string(first + unclaimedVideoCoins()));
    collect();
    EXPECT_EQ(Key::coins.get(), first + unclaimedVideoCoins());
    // Pressing again without a new video must not pay the same sum twice.
    hammer(panelButton);
    game->wait(2.6);
    EXPECT_EQ(Key::coins.get(), first + unclaimedVideoCoins());

    tapAndSettle(panelClose);
    const int second = watch(firstRow);
    // The next video is meant for a life, so the panel turns to "+1". The coins that were waiting
    // on it are not lost: they are in the balance although their button was never pressed.
    Key::lifeVideoPending.set(true);
    watchVideo();
    EXPECT_EQ(game->textAt("amount_label"), "+1");
    EXPECT_EQ(Key::coins.get(), first + unclaimedVideoCoins() + second);
}

TEST_P(FreeCoinsTest, AClosedPanelTakesNoLaterVideo) {
    openTab();
    watch(secondRow);
    collect();
    // Asks for another video, and closing the panel drops that request.
    game->tap(panelButton);
    tapAndSettle(panelClose);

    const int coins = Key::coins.get();
    watchVideo();
    game->wait(1);
    collect();
    // The late video counts as one that nobody asked for: it pays the fixed unclaimed amount and
    // not the row's, and the overall count remains 1.
    EXPECT_EQ(Key::coins.get(), coins + unclaimedVideoCoins());
    EXPECT_EQ(Key::freeCoinsVideosEver.get(), 1);
}

TEST_P(FreeCoinsTest, ARowRefusesItsTwentyFirstVideo) {
    openTab();
    // The twentieth video is the last of the day, so with 20 on the counter the tap must bring the
    // notice and leave no video awaited.
    Key::freeCoinsVideosToday.set(20);
    tapAndSettle(firstRow);
    EXPECT_TRUE(isShown(home().popups().noVideoNotice));
    EXPECT_FALSE(awaitsVideo(&home()));
}

TEST_P(FreeCoinsTest, ALifeVideoThatOutlastsTheLivesShopIsPaidByThePanel) {
    arrive(9);
    Key::lives.set(2);
    Key::livesStamp.set(getAllRewrite());
    // Marks the video as one for a life while no lives shop is open. The panel takes over the
    // payment, which turns 2 lives into 3 and leaves the coins alone.
    Key::lifeVideoPending.set(true);
    watchVideo();
    game->wait(1);
    collect();
    EXPECT_EQ(Key::lives.get(), 3);
    EXPECT_EQ(Key::coins.get(), 0);

    home().showGettingScaredLimit();
    game->wait(1);
    look("video_limit");
    EXPECT_TRUE(game->canTap(panelClose));
    // On the limit panel the same button pays nothing and only closes it, so the lives stay at 3.
    collect();
    EXPECT_FALSE(game->sees(panelButton));
    EXPECT_EQ(Key::lives.get(), 3);
}

TEST_P(FreeCoinsTest, DropsComeBackEvenAfterABoxHasGivenOne) {
    grantBoxPrize(BoxPrize::freeDrop, 1);
    // Clears the stock after the box prize, so that only a drop that comes with time can raise it.
    Key::freeDrops.set(0);
    openTab();
    EXPECT_EQ(Key::freeDrops.get(), 0);
    // Two days are made to pass, but a single drop is expected: the days do not add up.
    Key::freeDropTime.add(-2 * secondsPerDay);
    game->wait(3);
    EXPECT_EQ(Key::freeDrops.get(), 1);

    game->tap("item_2/btn");
    EXPECT_TRUE(game->waitUntil([this] { return game->scene() == "ball-drop"; }));
}

TEST_P(FreeCoinsTest, ThePopupPaysInTheBallDropScene) {
    openPopupInBallDrop();
    ASSERT_FALSE(HasFatalFailure());
    look("free_coins_ball_drop");
    // The ball drop's own row is left out of the popup when it is opened there.
    EXPECT_FALSE(game->sees("item_2"));
    hammer(gift);
    const int coins = watch(firstRow);
    collect();
    // The gift's 10 coins and the video's amount both reach the saved balance in this scene too.
    EXPECT_EQ(Key::coins.get(), 10 + coins);
    tapAndSettle(panelClose);
    tapAndSettle("page_header/close_button");
    EXPECT_FALSE(game->sees(gift));
}

/// Checks, in every language, that the three row captions of `page` fill the boxes given from the gift down.
void expectCaptionBoxes(FreeCoinsPage* page, const std::array<engine::Size, 3>& boxes) {
    constexpr std::array rows{"item_1", "item_3", "item_4"};
    for (const Language& language : languages) {
        // The order matters: the language key first, then the texts loaded for it, then the page
        // refreshed from those texts. The loop ends on the last language, so a caller that goes on
        // in the home has to set it back.
        Key::language.set(language.id);
        InitMenuString();
        page->updateBird();
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const auto* caption = page->find<engine::Node>(rows.at(index))->find<engine::Node>("row_caption");
            const engine::Size size = caption->size(), box = boxes.at(index);
            // The smaller of the two ratios keeps the caption inside its box on both sides. A
            // caption of 300 by 50 in a box of 200 by 58 gets min(0.67, 1.16), so it is scaled to
            // 0.67.
            EXPECT_FLOAT_EQ(caption->scaleX(), std::min(box.width / size.width, box.height / size.height))
                << language.tag << " " << rows.at(index);
        }
    }
}

TEST_P(FreeCoinsTest, TheHomesPageFitsItsCaptionsAlikeInBothFormsAndThePopupElsewhereItsOwnWay) {
    arrive(9);
    go({Way::popup});
    FreeCoinsPage* page = lastFreeCoinsPage(home());
    ASSERT_NE(page, nullptr);
    // Checked on the popup form, opened in the home. All three boxes are equally wide here, while
    // in the ball drop the upper two are wider and the last one narrower.
    expectCaptionBoxes(page, {{{200, 52}, {200, 58}, {200, 58}}});
    Key::language.set(languages.front().id);
    InitMenuString();
    tapAndSettle("page_header/close_button");

    openPopupInBallDrop();
    ASSERT_FALSE(HasFatalFailure());
    expectCaptionBoxes(GameFreeCoinsAndPutIl::getInstance(), {{{230, 52}, {230, 58}, {180, 58}}});
}

TEST_P(FreeCoinsTest, TheLightsOfTheVideoRowsTurnEachAtItsOwnPace) {
    openTab();
    look("free_coins_tab_lights");
    FreeCoinsPage* page = lastFreeCoinsPage(home());
    ASSERT_NE(page, nullptr);
    // Each figure is the turn in degrees over 6 s, negative for the opposite direction. The wait
    // of 1.5 s is a quarter of that, so the expected turns are -75, -157.5 and 90.
    constexpr std::pair<const char*, float> lights[]{{"light", -300}, {"spin_rays", -630}, {"spin_sparkle", 360}};
    for (const char* item : {"item_3", "item_4"}) {
        std::vector<float> before;
        for (const auto& [light, turn] : lights)
            before.push_back(page->find<engine::Node>(item)->find<engine::Node>(light)->rotation());
        game->wait(1.5);
        for (std::size_t index = 0; index < std::size(lights); ++index) {
            const float turned =
                page->find<engine::Node>(item)->find<engine::Node>(lights[index].first)->rotation() - before.at(index);
            // The remainder lies between -180 and 180, so a rotation that has wrapped round by
            // full turns still compares as equal.
            EXPECT_NEAR(std::remainder(turned - lights[index].second / 4, 360.0f), 0, 2)
                << item << " " << lights[index].first;
        }
    }
}

TEST_P(FreeCoinsTest, AnOfferVideoOfThePopupShowsOneAndPaysNothing) {
    openPopupInBallDrop();
    ASSERT_FALSE(HasFatalFailure());
    // Calls the popup's touch handler directly with the number of an offer. The video that follows
    // must not be taken for one of a coin row: neither the coins nor the count of videos may
    // change.
    GameFreeCoinsAndPutIl::getInstance()->StationBtnPlaySockCoinsAndMoreLayerTouch(5);
    watchVideo();
    game->wait(1);
    EXPECT_EQ(game->textAt("amount_label"), "X1");
    collect();
    EXPECT_FALSE(game->sees(panelButton));
    EXPECT_EQ(Key::coins.get(), 0);
    EXPECT_EQ(Key::freeCoinsVideosEver.get(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, FreeCoinsTest, testing::Bool(), RewardsTest::screenName);

class DailyLoginTest : public RewardsTest {
protected:
    // Moves the saved claim time back and leaves the clock alone. With secondsPerDay + 1 the next
    // gift is due on arrival; with 0 nothing has changed since the last claim.
    void comeBackAfter(int seconds) {
        Key::dailyRewardClaimTime.add(-seconds);
        arrive(7, GameBackType::winPanelClosed);
        game->wait(2);
    }

    // The panel closes by itself after the claim. The wait covers the gift's flight and that
    // closing, and the check makes sure no panel is left over for the next arrival.
    void claim() {
        hammer(dailyClaim);
        game->wait(3.5);
        EXPECT_FALSE(home().rewards().dailyPanelOpen());
    }
};

TEST_P(DailyLoginTest, EachDayPaysItsGiftOnceAndTheWeekStartsAgain) {
    // Seven days of gifts, and an eighth entry equal to the first to prove that the week starts
    // again. Amounts are compared with the count before each day, so the second 20 coins come on
    // top of the first.
    const std::pair<IntKey, int> week[]{{Key::coins, 20},        {Key::superSwaps, 1}, {Key::addBubbles, 1},
                                        {Key::lightnings, 1},    {Key::badBoons, 1},   {Key::deaths, 1},
                                        {Key::colourBubbles, 1}, {Key::coins, 20}};
    for (const auto& [counter, amount] : week) {
        const int before = counter.get();
        comeBackAfter(secondsPerDay + 1);
        // A gift that is due has to be claimed; the panel offers a close button only when there is
        // nothing to claim.
        EXPECT_FALSE(game->sees("daily_days/close_button"));
        if (counter.name == Key::lightnings.name) look("daily_login");
        claim();
        EXPECT_EQ(counter.get(), before + amount) << counter.name;
    }
    // A return on the same day must not bring up the panel again.
    comeBackAfter(0);
    EXPECT_FALSE(home().rewards().dailyPanelOpen());
}

TEST_P(DailyLoginTest, ACountdownThatEndsOnScreenOffersTheNextDay) {
    Key::dailyRewardDay.set(3);
    BoolKey{"cage_bake"}.set(true);
    // Ten seconds before the gift is due the panel does not open by itself, so the button opens
    // it. The claim must become possible while the panel stays on screen.
    comeBackAfter(secondsPerDay - 10);
    tapAndSettle("daily_button");
    EXPECT_FALSE(game->canTap(dailyClaim));
    ASSERT_TRUE(game->waitUntil([this] { return game->canTap(dailyClaim); }));

    const int lightnings = Key::lightnings.get();
    claim();
    EXPECT_EQ(Key::lightnings.get(), lightnings + 1);
    // Day 3 was the last one claimed, so the fourth gift is paid, the lightning, and no coins come
    // with it.
    EXPECT_EQ(Key::dailyRewardDay.get(), 4);
    EXPECT_EQ(Key::coins.get(), 0);
}

TEST_P(DailyLoginTest, ANewDayHidesTheMarksOfThoseBeforeItAndADayBeyondTheWeekLightsNone) {
    const auto marked = [this](int day) { return game->sees(fillIn("day_%d/claimed_mark", day)); };
    const auto lit = [this](int day) { return game->sees(fillIn("day_%d/today_frame", day)); };

    // Three days are claimed and the fourth is due: the marks of the first three are hidden and
    // only the fourth is checked for its frame. On the reopened panel after the claim all four
    // marks are back.
    Key::dailyRewardDay.set(3);
    comeBackAfter(secondsPerDay + 1);
    for (const int day : {1, 2, 3}) EXPECT_FALSE(marked(day)) << day;
    EXPECT_TRUE(lit(4));
    claim();

    comeBackAfter(0);
    tapAndSettle("daily_button");
    for (const int day : {1, 2, 3, 4}) EXPECT_TRUE(marked(day)) << day;
    tapAndSettle("daily_days/close_button");

    // After a full week no day is lit or marked, and the saved day is already 0 before anything is
    // claimed.
    Key::dailyRewardDay.set(7);
    comeBackAfter(secondsPerDay + 1);
    for (int day = 1; day <= 7; ++day) EXPECT_FALSE(marked(day) || lit(day)) << day;
    EXPECT_EQ(Key::dailyRewardDay.get(), 0);
    const int coins = Key::coins.get();
    hammer(dailyClaim);
    game->wait(0.5);
    // The mark of the first day appears within half a second, while the coins are counted only
    // after the longer wait.
    EXPECT_TRUE(marked(1));
    game->wait(3);
    EXPECT_EQ(Key::coins.get(), coins + 20);
}

TEST_P(DailyLoginTest, TheBackKeyWaitsForThePanelOnlyUntilItBeginsToClose) {
    comeBackAfter(secondsPerDay + 1);
    claim();
    // With today's gift already claimed the panel can be closed, which the steps below need.
    comeBackAfter(0);
    tapAndSettle("daily_button");
    game->back();
    game->wait(1);
    EXPECT_FALSE(home().settings().isOpen());
    game->tap("daily_days/close_button");
    game->wait(0.1);
    // Makes sure that the panel is still visible on its way out. The back key must already reach
    // the home again at this point and open the settings.
    ASSERT_TRUE(nodeIn(&home(), "daily_days")->visible());
    game->back();
    game->wait(1);
    EXPECT_TRUE(home().settings().isOpen());
}

INSTANTIATE_TEST_SUITE_P(Screens, DailyLoginTest, testing::Bool(), RewardsTest::screenName);

}  // namespace
