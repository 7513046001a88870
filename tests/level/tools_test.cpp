/*
 * Plays the boosters and lanterns of a level from the tap on a button to the shot, and compares
 * stock, coins and board before and after. The fixture prepares a player with 5000 coins and
 * unlocked tools, then builds a large board whose bar holds the tools a test names. A video's end
 * or readiness is reported through the Java side, as the platform would do it. Tests wait for the
 * board to accept shots again before they read results.
 */
#include "core/player/wallet.h"
#include "shop/boosters/catalogue.h"
#include "support/level_scene_test.h"

using enum ShowBuyToolType;

namespace {

class Tools : public LevelSceneTest {
protected:
    static constexpr int level = 40;
    // The count on the board built below: 15 rows of 12, 15 rows of 11 and a last row of 8 make
    // 180 + 165 + 8 = 353. Change it together with the rows, since tests take any smaller count as
    // proof of a blast.
    static constexpr size_t bubbles = 353;

    // Stores the player's progress before any level starts, so the level finds the tools unlocked
    // and the coins in place.
    Tools() {
        Key::highestLevel.set(level);
        for (const BoolKey& key : {Key::fiveUnlocked, Key::sparklingUnlocked, Key::fireballUnlocked}) key.set(true);
        Key::coins.set(5000);
    }

    /// A board that outlasts any one blast.
    void playWith(std::string_view tools) {
        std::string file =
            fillIn("shots 20\nstars 1000 2000 9000\nlanterns .5 .5 .5 .5\ntools %s\norder R G B Y\ngrid\n", tools);
        for (int row = 0; row < 30; ++row) {
            // Odd rows start with a space and hold 11 bubbles, one fewer than the even ones, for
            // the shifted rows of the grid.
            file += row == 0  ? "B@ B B B B B B B B B B B\n"
                    : row % 2 ? " R R G G B B Y Y R R G\n"
                              : "G G B B Y Y R R G G B B\n";
        }
        play(level, file + "G G B B . . . . G G B B\n");
        waitForBoard();
    }

    void waitForBoard() {
        // A fatal failure here ends this helper alone, and the test that called it goes on. The
        // menu has to be ready too, as an accepting board is not enough to tap a tool.
        ASSERT_TRUE(game->waitUntil([] { return board().isAccepting() && hud().menuCanSickleave(); }, 30));
        game->wait(1.2);
    }
};

TEST_F(Tools, AShotToolIsBoughtArmedTakenBackAndSpentOnlyWhenFired) {
    const std::pair<const char*, ShowBuyToolType> tools[] = {{"colour_tool", colourBubble},
                                                             {"blast_tool", sparklingBlast},
                                                             {"bird_tool", bird},
                                                             {"delete_five_tool", deleteFive},
                                                             {"fireball_tool", fireball}};
    for (const auto& [button, tool] : tools) {
        SCOPED_TRACE(button);
        // Takes away exactly what is in stock, so that the first tap has to buy.
        addBoosters(tool, -boosterStock(tool));
        playWith("colour bird");
        const int coins = Key::coins.get();
        const BubbleType ready = board().readyKind();
        game->tap(button);
        game->wait(1);
        savePicture(button);
        EXPECT_EQ(Key::coins.get(), coins - toolPrice(tool, hud().contentTier));
        // A tap on the armed tool takes it back: the earlier bubble returns to the shooter and the
        // tool goes into the stock, but the coins are not refunded.
        game->tap(button);
        game->wait(1);
        EXPECT_EQ(board().readyKind(), ready);
        EXPECT_EQ(boosterStock(tool), 1);

        game->tap(button);
        game->wait(1);
        shoot();
        waitForBoard();
        EXPECT_EQ(boosterStock(tool), 0);
        // The third tap armed the tool from the stock, so the price has been paid once for the
        // whole round. The stock falls to 0 with the shot and not with the arming.
        EXPECT_EQ(Key::coins.get(), coins - toolPrice(tool, hud().contentTier));
        EXPECT_LT(board().field().occupied().size(), bubbles);
    }
}

TEST_F(Tools, AOncePerLevelToolActsOnceAndFurtherPurchasesGoIntoTheStock) {
    playWith("bad-boon swap");
    game->tap("bad_boon_tool");
    waitForBoard();
    EXPECT_TRUE(hud().toolUse.wasUsed(badBoon));
    EXPECT_EQ(boosterStock(badBoon), 0);
    game->tap("bad_boon_tool");
    // The tool has had its one use in this level, so this purchase is kept: stock 1, and two
    // purchases at 200 bring 5000 down to 4600.
    EXPECT_EQ(boosterStock(badBoon), 1);
    EXPECT_EQ(Key::coins.get(), 4600);
    game->tap("bad_boon_tool");
    // With one in stock and the use already spent, a tap can neither use nor buy, and opens the
    // dialog.
    EXPECT_TRUE(scene().popups().boosterDialog);

    scene().buyOkType(superSwap, BoosterOffer::one);
    scene().buyOkType(superSwap, BoosterOffer::ten);
    // Eleven were bought and ten remain, because one swap was used at once.
    EXPECT_EQ(boosterStock(superSwap), 10);
}

TEST_F(Tools, TheSwapIsOfferedForAVideoAndLeavesTheBar) {
    allowVideos();
    playWith("colour swap");
    game->tap("swap_seat");
    game->wait(0.5);
    savePicture("swap_options");
    game->tap("swap_options/box_video_button");
    // Stands for the platform's word that the video was watched to its end; the reward waits for
    // it, and no coins are taken.
    JavaReports::sendVideoWatched();
    game->wait(1.5);
    EXPECT_TRUE(hud().toolUse.wasUsed(superSwap));
    EXPECT_FALSE(game->canTap("swap_seat"));
    EXPECT_EQ(Key::coins.get(), 5000);
}

TEST_F(Tools, AVideoThatEndsWithNobodyWaitingPaysNotTheNextRequest) {
    allowVideos();
    playWith("colour swap");
    // Nobody has asked for a video yet, so this report must be dropped. If it were kept, the
    // request below would be paid before its own video ended.
    JavaReports::sendVideoWatched();
    game->wait(0.5);
    game->tap("swap_seat");
    game->wait(0.5);
    game->tap("swap_options/box_video_button");
    game->wait(1.5);
    EXPECT_FALSE(hud().toolUse.wasUsed(superSwap));
    JavaReports::sendVideoWatched();
    game->wait(1.5);
    EXPECT_TRUE(hud().toolUse.wasUsed(superSwap));
}

TEST_F(Tools, OnceNoVideoIsReadyTheSwapOptionsVideoButtonBuysForCoins) {
    allowVideos();
    playWith("colour swap");
    game->tap("swap_seat");
    game->wait(0.5);
    JavaReports::sendVideoStatus(0);
    // Brings the bar up to date after the video has gone. The same button then buys the swap for
    // coins instead of waiting for a video.
    hud().toolBar.ToToolCount();
    game->tap("swap_options/box_video_button");
    game->wait(1.5);
    EXPECT_TRUE(hud().toolUse.wasUsed(superSwap));
    EXPECT_EQ(Key::coins.get(), 5000 - booster(superSwap).price);
}

TEST_F(Tools, AnUnlimitedPeriodGivesOneFreeUseAndEndsInPlay) {
    Key::freeBoostersType.set(1);
    // Starts the free hour so long ago that 30 seconds of it are left, and it runs out in the
    // middle of the level.
    Key::freeBoostersStamp.set(getAllRewrite() - secondsPerHour + 30);
    playWith("death dark-powers");
    savePicture("unlimited_tools");
    game->tap("death_tool");
    waitForBoard();
    // The free use is spent, and this second tap must neither buy nor use anything: the coins stay
    // at 5000.
    game->tap("death_tool");
    EXPECT_TRUE(hud().toolUse.wasUsed(death));
    EXPECT_EQ(Key::coins.get(), 5000);
    game->wait(30);
    game->tap("dark_powers_tool");
    // After 30 more seconds the period is over, so dark powers costs its 200 coins.
    EXPECT_EQ(Key::coins.get(), 4800);
}

TEST_F(Tools, PreLevelBoostersPlayInTurnAndMoreShotsCanBeBought) {
    for (const BoolKey& key : {Key::useSight, Key::useAddBubbles, Key::addThreeBubbles, Key::useLightning})
        key.set(true);
    playWith("colour");
    savePicture("super_sight_show");
    game->wait(1.5);
    savePicture("add_bubbles_show");
    game->wait(8);
    // The level's 20 shots and the 3 added before play.
    EXPECT_EQ(board().getRemainingBubbleCount(), 23);
    EXPECT_LT(board().field().occupied().size(), bubbles);
    EXPECT_EQ(boosterStock(addBubbles) + boosterStock(lightning), 0);

    hud().toolBar.showBeatlesBubbleBtn();
    waitForBoard();
    savePicture("add_shots");
    game->tap("add_bubbles_offer/add_bubbles_offer");
    game->wait(3);
    // The bought offer adds 5 shots to the 23, for 99 coins.
    EXPECT_EQ(board().getRemainingBubbleCount(), 28);
    EXPECT_EQ(Key::coins.get(), 5000 - 99);
}

TEST_F(Tools, EveryCombinationOfLanternsIsBoughtLoadedAndFired) {
    // The bits of the number choose the lanterns: 1 to 15 covers every choice of at least one out
    // of four. With 5, which is 0101, the first and the third are bought.
    for (int chosen = 1; chosen < 16; ++chosen) {
        SCOPED_TRACE(chosen);
        // Set anew for each choice, so the sum of the prices can be compared with 1000.
        Key::coins.set(1000);
        playWith("colour");
        int price = 0;
        for (size_t i = 0; i < rackLanterns.size(); ++i) {
            if (!(chosen >> i & 1)) continue;
            game->tap(rackLanterns[i].place);
            tapWhenThere("lantern_offer/buy_button");
            game->wait(2.5);
            EXPECT_TRUE(board().isLanternLoaded(rackLanterns[i].colour));
            price += lanternPrice(rackLanterns[i].colour, hud().contentTier);
        }
        EXPECT_EQ(Key::coins.get(), 1000 - price);
        shoot();
        waitForBoard();
        EXPECT_LT(board().field().occupied().size(), bubbles);
        // The shot has to release the loaded lanterns, or the next choice would begin with one
        // still in use.
        EXPECT_FALSE(hud().gates.lanternInUse);
    }
}

TEST_F(Tools, ABoughtLanternIsReportedOnce) {
    playWith("colour");
    game->takeSent();
    game->tap(rackLanterns[0].place);
    tapWhenThere("lantern_offer/buy_button");
    game->wait(2.5);
    ASSERT_TRUE(board().isLanternLoaded(rackLanterns[0].colour));
    const std::vector<std::string> sent = game->takeSent();
    for (const std::string event : {"booster_lantern_red_buy", "booster_lantern_red_used"}) {
        // Counts exact calls instead of looking for one, so a purchase or use reported twice fails
        // as well.
        EXPECT_EQ(std::ranges::count(sent, "sendStatistics " + event), 1) << event;
    }
    EXPECT_EQ(std::ranges::count(sent, "sendStatistics buy_booster_17"), 0);
}

TEST_F(Tools, TheLanternGlowKeepsItsPlaceInTheLoopWhenAnotherLanternFills) {
    playWith("colour");
    hud().lanterns.find(BubbleType::red)->slot.fillCompletely();
    game->wait(3);
    const int frame = hud().root->frame();
    // Makes sure that the loop is well under way; near its start, a glow that began again could
    // not be told from one that went on.
    ASSERT_GT(frame, 60);
    hud().lanterns.find(BubbleType::blue)->slot.fillCompletely();
    game->wait(1.5);
    // A glow restarted by the blue lantern would have had at most 1.5 seconds to run, against the
    // 3 before, and would stand at an earlier frame.
    EXPECT_GT(hud().root->frame(), frame);
}

TEST_F(Tools, AFilledLanternIsFreeUntilTheDarkDrainsIt) {
    playWith("colour");
    for (const BubbleType colour : {BubbleType::red, BubbleType::blue}) hud().lanterns.flyItem(colour, {360, 800});
    hud().lanterns.charge(BubbleType::green, false);
    game->wait(3);
    savePicture("lanterns");
    game->tap("red_lantern/red_lantern");
    tapWhenThere("lantern_offer/buy_button");
    game->wait(2.5);
    EXPECT_TRUE(board().isLanternLoaded(BubbleType::red));
    // The red lantern was filled by play, so the same buy button loads it without taking coins.
    EXPECT_EQ(Key::coins.get(), 5000);

    const Lantern& blue = *hud().lanterns.find(BubbleType::blue);
    EXPECT_FALSE(blue.showsPrice());
    hud().lanterns.SharedDarkPowers();
    EXPECT_TRUE(blue.showsPrice());
    // The drain shows at once here: no wait lies between the dark powers and the checks, and the
    // price is back as soon as the bar is empty.
    EXPECT_EQ(blue.slot.shown, 0);
}

}  // namespace

TEST_F(Tools, TheLanternOfferShowsItsCoinsWhereTheHudHasThemOnBothHeights) {
    for (const bool tall : {false, true}) {
        SCOPED_TRACE(tall);
        options.tall = tall;
        // The height is read when the game starts, so each round sets the option first and then
        // starts afresh.
        restart();
        game->launch();
        playWith("colour");
        game->tap("yellow_lantern/yellow_lantern");
        waitFor("lantern_offer/buy_button");
        std::vector<engine::Vec2> coinCounts;
        // Finds the counters by their text alone. Exactly two must show the present sum, the HUD's
        // and the offer's, and their centres may lie less than 8 apart.
        for (const drive::ShownText& text : game->view().texts) {
            if (text.text == std::to_string(Key::coins.get())) coinCounts.push_back(text.box.centre());
        }
        ASSERT_EQ(coinCounts.size(), 2u);
        EXPECT_LT((coinCounts[0] - coinCounts[1]).length(), 8) << "the offer's coins lie beside the HUD's";
    }
}
