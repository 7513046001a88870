/*
 * Wins small levels with a single shot and checks what follows: the figures and buttons of the win
 * panel, what reaches the save, doubled rewards, booster notices and the piggy bank. Most tests go
 * through one helper that plays, shoots and waits for a named button, and keys written before that
 * call decide which notice or offer comes up. Tests that must act between the start and the win do
 * the same steps themselves. Several read logs of sounds or sent messages that are emptied by
 * reading, so the order of those reads matters.
 */
#include <algorithm>
#include <string>

#include "data/level_table.h"
#include "level/win/win_panel.h"
#include "support/level_scene_test.h"

using namespace testing;

namespace {

class LevelWinTest : public LevelSceneTest {
protected:
    static constexpr std::string_view next = "next_area/next_button", doubleButton = "double_offer/double_offer";

    // The board is easyLevel whatever the index, so the index alone decides what the win leads to.
    // Pass the button that this case stops at: the default fits a plain win, but a notice or a
    // video offer puts another one up.
    void win(int level, std::string_view button = next) {
        play(level, easyLevel);
        shoot();
        waitFor(button);
    }
};

}  // namespace

TEST_F(LevelWinTest, AFirstLevelIsFollowedInPlaceAtNoCost) {
    // The next button leads from level 4 to 5, so 5 gets a known board beforehand. Its nine shots
    // explain the "8" expected after one shot at the end.
    replaceLevel(5, parseLevelFile(walledLevel(9)));
    PassDefaultInt("showTipsGuideIndex_", 5);
    win(4);
    game->wait(2);
    EXPECT_EQ(game->textAt("final_score"), std::to_string(Key::score.get()));
    EXPECT_TRUE(game->sees("star_slot_3"));
    EXPECT_FALSE(game->sees("win_body/close_button"));
    EXPECT_EQ(Key::boxStars.get(), 3);
    EXPECT_EQ(Key::farmExperience.get(), hud().topBar.seedCount());

    // The address tells whether the same scene object goes on. If a new scene had been made
    // through the transition, it would differ.
    const ArraySceneWave* before = &scene();
    game->tap(next);
    waitForPlay();
    EXPECT_EQ(&scene(), before);
    EXPECT_THAT(game->takeSent(), Contains("pavexSendMessage 20005"));
    EXPECT_EQ(Key::lives.get(), 5);
    // Since the scene is kept, nothing resets by construction. These labels would still show the
    // won level's figures if the restart missed one.
    EXPECT_EQ(game->textAt("score_digits"), "00000");
    EXPECT_EQ(game->textAt("rescued_label"), "0");
    EXPECT_EQ(game->textAt("target_label"), "3");
    EXPECT_FALSE(game->sees("lit_star_1"));
    shoot();
    EXPECT_EQ(game->textAt("shots_label"), "8");
}

TEST_F(LevelWinTest, LaterLevelsLeadHomeByEitherButton) {
    win(plainLevel);
    EXPECT_EQ(Key::unbankedSeeds.get(), hud().topBar.seedCount());
    // The back key must not open the settings over the panel; the next button still works
    // afterwards.
    game->back();
    EXPECT_FALSE(scene().settings().isOpen());
    game->tap(next);
    EXPECT_EQ(game->scene(), "transition");
    EXPECT_EQ(gameBackType.get(), GameBackType::next);

    // The first button has left the scene, so the second one needs a win of its own.
    win(plainLevel);
    game->tap("win_body/close_button");
    EXPECT_EQ(gameBackType.get(), GameBackType::winPanelClosed);
    EXPECT_THAT(game->takeSent(), Contains("pavexSendMessage 40013"));
}

TEST_F(LevelWinTest, TheOfferOfMoreShotsLeavesWithTheWinningShot) {
    // The offer pops in as the shots fall to what it adds (five or ten, by the save); here the shot that brings them
    // there wins the level.
    for (const int added : {5, 10}) {
        std::string level{easyLevel};
        // Leaves exactly the offered number after one shot: for 5 the text becomes "shots 6", and
        // the winning shot brings it down to 5. The 7 is the length of "shots 8", which must occur
        // in easyLevel.
        level.replace(level.find("shots 8"), 7, "shots " + std::to_string(added + 1));
        play(plainLevel, level);
        shoot();
        waitFor(next);
        EXPECT_FALSE(game->sees("add_bubbles_offer/add_bubbles_offer")) << added;
    }
}

TEST_F(LevelWinTest, TheLastLevelIsFiledUnderItsOwnIndex) {
    // Indices start at zero, so 859 is the last of the 860 levels. There is no next level to go
    // to, which is why the wait is for the notice's button.
    play(859, easyLevel);
    shoot();
    waitFor("unlocked_ok_button");
    EXPECT_EQ(Key::levelPandas(859).get(), 2);
    // The neighbour is checked as well, because an index cut back to stay in range would file the
    // win there.
    EXPECT_EQ(Key::levelPandas(858).get(), 0);
    EXPECT_THAT(game->takeSent(), Contains(HasSubstr("level_score*score*level859*")));
}

TEST_F(LevelWinTest, AWinOfTheLastLevelCountsAsOneOfTheLevelBefore) {
    Key::piggyActive.set(true);
    play(859, easyLevel);
    shoot();
    waitFor("unlocked_ok_button");
    EXPECT_EQ(getDefaultSeveral("plan_connected", 0), 859);
}

TEST_F(LevelWinTest, AShowHasThreeChimesAndLaterSparksGoBesideTheFirstStar) {
    win(plainLevel);
    // Reading the sounds also empties them, so each call counts only the chimes since the one
    // before.
    auto chimes = [this] {
        return std::ranges::count_if(game->takeSounds(), [](const std::string& file) {
            return file.find("zemko_pa_bri_dictionaries") != file.npos || file.find("zemko_pa_saf_path") != file.npos ||
                   file.find("zemko_pa_fes_mixup") != file.npos;
        });
    };
    EXPECT_EQ(chimes(), 3);
    GamePassLayer* panel = GamePassLayer::getInstance();
    engine::Node* sparks = nodeIn(panel, "star_sparks");
    // Starts one more star by hand after the show is over. It must bring sparks but no further
    // chime.
    panel->runStarLightRelational(nodeIn(panel, "star_slot_1"), 0.5f);
    game->wait(0.75);
    EXPECT_EQ(chimes(), 0);
    // back() on an empty list is undefined, so the test stops here if no sparks were made.
    ASSERT_FALSE(sparks->children().empty());
    EXPECT_EQ(sparks->children().back()->position(), (engine::Vec2{-129.75, 215.85}));
}

TEST_F(LevelWinTest, AVideoDoublesSeedsAndPandas) {
    // Has to come before the win, since the panel then puts up the offer that win() waits for.
    allowVideos();
    win(plainLevel, doubleButton);
    const int seeds = Key::unbankedSeeds.get();
    // A report that a video was watched, without a tap on the offer, must give nothing. The next
    // step tries the reverse, a tap without a report.
    JavaReports::sendVideoWatched();
    game->wait(1);
    EXPECT_FALSE(game->sees("doubled_box")) << "nobody asked for that one";

    game->tap(doubleButton);
    game->wait(1);
    EXPECT_FALSE(game->sees("doubled_box")) << "it has not been watched yet";
    JavaReports::sendVideoWatched();
    tapWhenThere("action_button");
    game->wait(3);
    // The box doubles what the win already put in the save. The easy level gives two pandas, so
    // four are expected.
    EXPECT_EQ(Key::unbankedSeeds.get(), 2 * seeds);
    EXPECT_EQ(Key::wardrobePandas.get(), 4);
    EXPECT_EQ(game->textAt("seeds_label"), std::to_string(2 * seeds));
    EXPECT_EQ(game->textAt("pandas_label"), "4");
    EXPECT_TRUE(game->canTap(next));
}

TEST_F(LevelWinTest, AnUncollectedRewardDoesNotWaitOnTheNextPanel) {
    allowVideos();
    win(plainLevel, doubleButton);
    game->tap(doubleButton);
    JavaReports::sendVideoWatched();
    // The reward is ready but left untaken. The second win must show its offer afresh, without the
    // old button.
    waitFor("action_button");
    win(plainLevel, doubleButton);
    EXPECT_FALSE(game->sees("action_button"));
}

TEST_F(LevelWinTest, TheSpareWatchButtonAsksForOneVideoAWin) {
    // Fetched once and used through both wins, so what it remembers about having asked must be
    // cleared by a new win.
    GamePassLayer* panel = GamePassLayer::getInstance();
    // Empties the sent messages as it counts, so each check covers only the time since the last
    // one.
    const auto asked = [&] {
        const std::vector<std::string> sent = game->takeSent();
        return std::ranges::count(sent, "sendStatistics watch_video_pass_get_P__taped");
    };
    win(plainLevel);
    panel->onBtnWatchFlash();
    EXPECT_TRUE(scene().popups().noVideoNotice) << "no video may be shown";
    EXPECT_EQ(asked(), 0);

    // Clears the notice from the refused try, so that the last check on it speaks of the taps
    // below.
    scene().closeLimitAdsTrigger();
    allowVideos();
    // Both taps are followed by a report, yet only the first may send a request.
    for (int tap = 0; tap < 2; ++tap) {
        panel->onBtnWatchFlash();
        JavaReports::sendVideoWatched();
        game->wait(0.5);
    }
    EXPECT_EQ(asked(), 1);
    EXPECT_FALSE(scene().popups().noVideoNotice);

    win(plainLevel, doubleButton);
    panel->onBtnWatchFlash();
    EXPECT_EQ(asked(), 1) << "a new win may ask again";
}

TEST_F(LevelWinTest, ANoticeIntroducesABoosterAndGrantsOne) {
    PassDefaultInt("showTipsGuideIndex_", 15);
    const int swaps = Key::superSwaps.get();
    // Stops at the notice, which comes before the panel; its button must be tapped before the next
    // button can appear. The booster is already granted by then.
    win(15, "unlocked_ok_button");
    EXPECT_EQ(Key::superSwaps.get(), swaps + 1);
    EXPECT_TRUE(Key::showLevelStartDialog.get());
    EXPECT_TRUE(game->sees("unlocked_booster"));
    game->tap("unlocked_ok_button");
    waitFor(next);
}

TEST_F(LevelWinTest, ANoticeOnASecondWinOfItsLevelShowsNoBooster) {
    PassDefaultInt("showTipsGuideIndex_", 17);
    // Marks the booster as already unlocked, as after an earlier win. The notice still comes, but
    // without the booster.
    Key::fireballUnlocked.set(true);
    win(17, "unlocked_ok_button");
    EXPECT_FALSE(game->sees("unlocked_booster"));
}

TEST_F(LevelWinTest, CoinsFlyIntoThePiggyBankUntilItIsFull) {
    Key::piggyActive.set(true);
    // Forty short of the 500 at which the bank is full, so this win fills it.
    Key::piggyGold.set(460);
    play(plainLevel, easyLevel);
    shoot();
    ASSERT_TRUE(game->waitUntil([&] { return game->sees("piggy_area"); }));
    // The save holds the full sum as soon as the bank is seen, and only the label counts up behind
    // it: 470 after 2.2 seconds, 500 after 3.4.
    EXPECT_EQ(Key::piggyGold.get(), 500);
    game->wait(2.2);
    EXPECT_EQ(game->textAt("piggy_area/gold_label"), "470");
    game->wait(1.2);
    EXPECT_EQ(game->textAt("piggy_area/gold_label"), "500");
    EXPECT_TRUE(isShown(scene().popups().piggyBank));
    EXPECT_TRUE(Key::piggyFirstNotice.get() && Key::piggySecondNotice.get());
}

TEST_F(LevelWinTest, AWonLevelCannotBeQuit) {
    // The settings open while the winning shot flies. The quit waits for it to land, and is then refused.
    play(plainLevel, easyLevel);
    // The start banner must be gone too, so that the next tap fires the shot.
    ASSERT_TRUE(game->waitUntil([] { return board().isAccepting() && !hud().messageBanner.isShown(); }));
    game->tap({360, 800});
    game->back();
    ASSERT_TRUE(game->waitUntil([this] { return game->canTap("quit_button"); }));
    game->tap("quit_button");
    ASSERT_TRUE(game->waitUntil([this] { return game->canTap("play_button"); }));
    // If the shot had landed already, the rest would no longer test a quit asked for before the
    // win.
    ASSERT_FALSE(scene().levelWon());
    game->tap("quit_button");
    game->wait(1.5);
    EXPECT_TRUE(scene().levelWon());
    EXPECT_FALSE(game->sees("play_button"));

    // Nor does the back key open the settings again before the panel.
    ASSERT_TRUE(game->waitUntil([this] { return game->sees("tx_you_win"); }, 10));
    game->back();
    game->wait(0.6);
    EXPECT_FALSE(scene().settings().isOpen());
    waitFor(next);
    EXPECT_FALSE(game->sees("replay_button"));
    EXPECT_EQ(getDefaultSeveral("failedTimes", 1), 1);
}
