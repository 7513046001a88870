/*
 * Plays levels until they are lost and follows what comes next: a gift panel, the dialog that
 * sells a continue, and the panel that offers a replay. The helpers bring a level to the first two
 * of these, and the tests then pay, watch a video, give up or quit. They check the shots gained,
 * the coins and counters saved, and what was sent to Java. Several tests write a saved counter by
 * hand to reach a later stage without playing up to it.
 */
#include "core/player/lives.h"
#include "support/level_scene_test.h"

using namespace testing;

namespace {

class LevelLoseTest : public LevelSceneTest {
protected:
    static constexpr std::string_view closeGift = "main_panel/close_button", buy = "coin_continue_button";
    static constexpr std::string_view video = "video_continue_button", giveUp = "continue_close_button";

    // Fires until the gift panel can be tapped. The aim goes round five points, x from 100 to 620
    // in steps of 130, and once no bubble is left it only waits. The limit of 20 turns makes a
    // level that never ends fail at the last wait instead of looping on.
    void runOutOfShots() {
        for (int shot = 0; shot < 20 && !game->canTap(closeGift); ++shot) {
            game->waitUntil([&] { return board().isAccepting() || game->canTap(closeGift); });
            if (board().getRemainingBubbleCount() > 0)
                shoot({100 + shot % 5 * 130, 900});
            else
                game->wait(1);
        }
        waitFor(closeGift);
    }
    void reachContinueDialog() {
        runOutOfShots();
        game->tap(closeGift);
        waitFor(buy);
    }
    // The count has to be exact. After running out there are none left, so it equals the shots
    // that were given.
    void expectShotsSoon(int shots) {
        EXPECT_TRUE(game->waitUntil([&] { return board().getRemainingBubbleCount() == shots; }, 8));
    }
};

}  // namespace

TEST_F(LevelLoseTest, EachContinueTakesThePriceThatItShows) {
    allowVideos();
    Key::coins.set(2000);
    play(plainLevel, walledLevel(1));
    // Each continue gives five shots, which the next round uses up to meet the next price. The
    // three cost 597 of the 2000 coins.
    for (const int price : {99, 199, 299}) {
        reachContinueDialog();
        EXPECT_EQ(game->textAt("continue_price"), std::to_string(price));
        const int coins = Key::coins.get(), colourBubbles = Key::colourBubbles.get();
        game->tap(buy);
        EXPECT_EQ(Key::coins.get(), coins - price);
        // The second continue, at 199, also brings one colour bubble; the comparison adds 1 for it
        // and 0 for the others.
        EXPECT_EQ(Key::colourBubbles.get(), colourBubbles + (price == 199));
        expectShotsSoon(5);
    }
    EXPECT_THAT(game->takeSent(), Contains("sendStatistics out_of_move3_play_on"));
}

TEST_F(LevelLoseTest, TooFewCoinsOpenTheStoreAndGiveNothing) {
    Key::coins.set(198);
    play(plainLevel, walledLevel(1));
    // One continue already counted makes the price 199, a single coin more than the player has.
    PassDefaultInt("add_step_times", 1);
    reachContinueDialog();
    const int colourBubbles = Key::colourBubbles.get();
    game->tap(buy);
    EXPECT_TRUE(isShown(scene().popups().coinStore));
    EXPECT_EQ(Key::coins.get(), 198);
    EXPECT_EQ(Key::colourBubbles.get(), colourBubbles);
    EXPECT_TRUE(hud().continueDialog.isShown());
}

TEST_F(LevelLoseTest, TheGiftVideoAddsThreeShots) {
    allowVideos();
    play(plainLevel, walledLevel(1));
    runOutOfShots();
    game->tap("main_panel/video_button");
    JavaReports::sendVideoWatched();
    expectShotsSoon(3);
    // The three shots come in place of the continue dialog, which must not open after the video.
    EXPECT_FALSE(hud().continueDialog.isShown());
    EXPECT_THAT(game->takeSent(), Contains("sendStatistics video_rewarded_25"));
}

TEST_F(LevelLoseTest, AnAbandonedGiftVideoDoesNotTakeTheContinueVideo) {
    allowVideos();
    // One video below the day's limit, so the one watched here is the last.
    Key::continueVideosToday.set(14);
    play(plainLevel, walledLevel(1));
    runOutOfShots();
    game->tap("main_panel/video_button");
    game->tap(closeGift);
    tapWhenThere(video);
    // The gift and the dialog await the same report from Java. As the gift was closed, the report
    // must count for the dialog, which the number 17 shows, where the gift's video sends 25.
    JavaReports::sendVideoWatched();
    expectShotsSoon(3);
    EXPECT_THAT(game->takeSent(), Contains("sendStatistics video_rewarded_17"));

    reachContinueDialog();
    EXPECT_FALSE(game->sees(video)) << "today's videos are used up";
    // A continue won by video does not raise the price.
    EXPECT_EQ(game->textAt("continue_price"), "99");
}

TEST_F(LevelLoseTest, ASkullCostsTheFirstPriceAndAddsNoShots) {
    allowVideos();
    Key::coins.set(100);
    play(plainLevel,
         "shots 9\nstars 1 2 3\norder B B B\ngrid\nB@ B B B B B B B B B B B\n XX XX XX XX XX XX XX XX XX XX XX\n");
    // Three continues already counted would raise the price after a lack of shots, but a skull
    // asks 99 all the same, so 100 coins leave 1.
    PassDefaultInt("add_step_times", 3);
    shoot();
    // A skull leads straight to the dialog, with no gift panel to close first.
    waitFor(buy);
    EXPECT_TRUE(game->sees("skull_panel"));
    EXPECT_FALSE(game->sees(video));
    game->tap(buy);
    EXPECT_EQ(Key::coins.get(), 1);
    game->wait(1);
    shoot({200, 800});
    // Of nine shots, one hit the skull and one followed the continue, which leaves seven only if
    // none were added.
    EXPECT_EQ(board().getRemainingBubbleCount(), 7);
}

TEST_F(LevelLoseTest, TheWheelsFreeSpinComesBackAndItsContinuePlaysOn) {
    play(plainLevel, walledLevel(1));
    reachContinueDialog();
    Key::freeSpin.set(false);
    scene().hud().FacilityEquivalentFreeSpinTime();
    EXPECT_EQ(game->textAt("free_spin_clock"), "48:00:00");
    engine::Node* clockTag = nodeIn(&scene().hud(), "free_spin_tag");
    const engine::Rect tag = clockTag->worldBox(),
                       frame = nodeIn(clockTag->parent()->parent()->parent(), "backing")->worldBox();
    // Two opposite corners are enough, since both boxes are upright.
    EXPECT_TRUE(frame.contains(tag.origin) && frame.contains({tag.right(), tag.top()}))
        << "the clock hangs off the frame";
    // A stamp this old puts the 48 hours long behind, so the next tick of the clock gives the spin
    // back.
    PassDefaultInt("to_next_free_spin_old_time", 365 * secondsPerDay);
    game->wait(1.1);
    EXPECT_TRUE(Key::freeSpin.get());
    EXPECT_FALSE(game->sees("free_spin_tag"));

    scene().hud().winWinterSubsetPlayOn();
    expectShotsSoon(5);
    // The wheel's continue is not counted as a bought one. The default of -1 makes a key that was
    // never written fail.
    EXPECT_EQ(getDefaultSeveral("add_step_times", -1), 0);
}

TEST_F(LevelLoseTest, TheLastPandasPleadBeforeTheLevelIsGivenUpAndReplayed) {
    play(plainLevel, walledLevel(1, 2));
    reachContinueDialog();
    EXPECT_FALSE(game->sees(giveUp)) << "it comes after five seconds";
    // The first tap only brings up the plea, with the number of pandas left; the second one below
    // gives up.
    tapWhenThere(giveUp);
    game->wait(1);
    EXPECT_THAT(game->textAt("plea_text"), HasSubstr("2"));
    Key::lives.set(5);
    game->tap(giveUp);
    EXPECT_EQ(Key::livesStamp.get(), getAllRewrite());
    // Set after the loss has been taken, so that the replay panel has two full lives and a third
    // empty one to show.
    Key::lives.set(2);

    game->wait(1.5);
    game->back();
    EXPECT_FALSE(scene().settings().isOpen()) << "quitting now would end the level twice";
    waitFor("replay_button");
    EXPECT_TRUE(game->sees("live_f_2") && game->sees("live_l_3") && !game->sees("live_f_3"));
    EXPECT_EQ(getDefaultSeveral("failedTimes", 0), 2);
    EXPECT_TRUE(LiveDefaultBool("bShowStarterPackLayer", false));
    game->tap("replay_button");
    ASSERT_TRUE(game->waitUntil([&] { return game->scene() == "transition"; }));
    EXPECT_EQ(gameBackType.get(), GameBackType::replay);
}

TEST_F(LevelLoseTest, EverySixthLossBringsAnOffer) {
    // Five losses are on record, so this one is the sixth, brings the offer and sets the count
    // back to 0.
    PassDefaultInt("loseTimes", 5);
    // The loss takes the last life, which is why the replay at the end is the one without lives.
    Key::lives.set(1);
    play(plainLevel, walledLevel(1));
    reachContinueDialog();
    tapWhenThere(giveUp);
    tapWhenThere("main_panel/buy_button");
    EXPECT_THAT(game->takeSent(), Contains("pavexSendMessage 65"));
    EXPECT_EQ(getDefaultSeveral("loseTimes", -1), 0);
    EXPECT_TRUE(LiveDefaultBool("pick_rollerskating", false));
    game->wait(1);
    game->tap("main_panel/close_button");
    waitFor("replay_button");

    // The offer goes on counting down after its popup has closed.
    game->moveClock(1200);
    // The clock has moved by 1200 seconds, the offer's twenty minutes, and a little more than a
    // second lets the countdown notice.
    game->wait(1.1);
    EXPECT_FALSE(LiveDefaultBool("pick_rollerskating", true));
    EXPECT_EQ(getDefaultSeveral("inst_heap", -1), 0);
    tapWhenThere("replay_button");
    game->wait(0.6);
    EXPECT_EQ(gameBackType.get(), GameBackType::replayWithoutLives);
}

TEST_F(LevelLoseTest, QuittingAsksFirstAndSkipsTheBanner) {
    play(plainLevel, walledLevel(9));
    tapWhenThere("settings_button");
    tapWhenThere("quit_button");
    waitFor("play_button");
    // Back answers the question with no and must not leave the settings open behind it.
    game->back();
    game->wait(1);
    EXPECT_FALSE(game->sees("play_button"));
    EXPECT_FALSE(scene().settings().isOpen());

    // With nothing open, back opens the settings, from which the quit button can be reached again.
    game->back();
    tapWhenThere("quit_button");
    waitFor("play_button");
    game->tap("quit_button");
    game->back();
    EXPECT_THAT(game->takeSent(), Contains("pavexSendMessage 40013"));
    waitFor("replay_button");
    // Quitting does not count towards the offer for losses, though it does raise failedTimes.
    EXPECT_EQ(getDefaultSeveral("loseTimes", 0), 0);
    EXPECT_EQ(getDefaultSeveral("failedTimes", 0), 2);
    game->tap("close_button");
    EXPECT_EQ(gameBackType.get(), GameBackType::levelFailed);
}
