/*
 * Plays levels through the driven game, with taps, the back key and timed waits, and then checks
 * what the player would see, hear or have stored. Most tests enter a level through the base
 * fixture and read the HUD, the board or the stored keys. Waits are part of each check, since
 * popups, bars and banners change over time. Records of sent calls are emptied when taken, so a
 * test takes them once to discard the past and again to judge what followed.
 */
#include "core/player/lives.h"
#include "level/scene/shooter_panda.h"
#include "support/level_scene_test.h"

using namespace testing;

namespace {

class LevelPlayTest : public LevelSceneTest {
protected:
    bool settingsOpen() { return scene().settings().isOpen(); }
};

}  // namespace

TEST_F(LevelPlayTest, EnteringCostsALifeAndReportsOnlyAFirstPlay) {
    enter(plainLevel, easyLevel);
    EXPECT_THAT(game->takeSent(), IsSupersetOf({"pavexSendMessage 201", "onEvent level_reach69_1_0 0013"}));
    // Entering takes one life at once, before the level is played: 5 becomes 4.
    EXPECT_EQ(Key::lives.get(), 4);
    waitForPlay();
    shoot();

    changeLives([](Lives& lives) { lives.startUnlimited(LivesMode::day, getAllRewrite()); });
    enter(plainLevel, easyLevel);
    // Matches any part of a call, so a report for this second play fails here whatever numbers it
    // carries.
    EXPECT_THAT(game->takeSent(), Not(Contains(HasSubstr("level_reach"))));
    // Reads 5 and not 3 or 4, so the entry under the unlimited day has charged no life.
    EXPECT_EQ(Key::lives.get(), 5);
}

TEST_F(LevelPlayTest, ContinuesJoinTheirTestOncePerInstallFromTierSix) {
    // The -1 is what the key reads until a group is drawn, so it tells "no group yet" from the
    // groups 0 and 1.
    constexpr IntKey testGroup{"useAddBubbleType", -1};
    const auto playReportingGroup = [this] {
        play(plainLevel, easyLevel);
        // Taking the calls clears them, so each result speaks of its own play; otherwise the
        // report at tier 6 would still be found after the third play.
        return Value(game->takeSent(), Contains(StartsWith("sendStatistics useAddBubbleType_")));
    };
    Key::contentTier.set(5);
    EXPECT_FALSE(playReportingGroup());
    EXPECT_EQ(testGroup.get(), -1);

    Key::contentTier.set(6);
    EXPECT_TRUE(playReportingGroup());
    EXPECT_THAT(testGroup.get(), AnyOf(0, 1));
    // The group is stored by now, so the same tier neither draws nor reports again.
    EXPECT_FALSE(playReportingGroup());
}

TEST_F(LevelPlayTest, ATouchSkipsReadyGoAndFiresNothing) {
    enter(plainLevel, walledLevel(9));
    // Both conditions matter: the board must already accept touches while the ready-go runs, or a
    // tap that fires nothing would prove nothing.
    ASSERT_TRUE(game->waitUntil([] { return hud().gates.readyGoRunning && board().isAccepting(); }));
    game->back();
    game->tap({360, 800});
    game->wait(0.5);
    // The second tap comes half a second after the first, and neither may cost one of the 9 shots.
    // The back key pressed before them must not open the settings either.
    game->tap({360, 800});
    game->wait(0.4);
    EXPECT_FALSE(hud().gates.readyGoRunning);
    EXPECT_FALSE(settingsOpen());
    EXPECT_EQ(game->textAt("shots_label"), "9");
}

TEST_F(LevelPlayTest, GuidesOpenOnceButForTwoLevels) {
    using enum Opening;
    // The rows are played in this order and build on one another. Level 1 gets its guide and then
    // the gift, as does level 2, while levels 0 and 11 get their guide both times. Level 10 still
    // gets its guide after level 11 has been seen.
    const std::pair<int, Opening> plays[] = {{0, playGuide},  {0, playGuide},  {1, playGuide}, {1, gift},
                                             {2, tipsGuide},  {2, gift},       {4, gift},      {11, tipsGuide},
                                             {11, tipsGuide}, {10, playGuide}, {5, gift}};
    EXPECT_EQ(chooseOpening(3, true), gift);
    for (const auto& [level, opening] : plays) EXPECT_EQ(chooseOpening(level, false), opening) << level;
}

TEST_F(LevelPlayTest, PandaFollowsTheAimAndCriesAtFiveShots) {
    // Six shots, so that the single one released below leaves the five at which the banner and the
    // crying start.
    play(plainLevel, walledLevel(6));
    const ShooterPanda& panda = scene().shooterPanda();
    game->press({60, 500});
    EXPECT_EQ(panda.animation(), "stand3_2Ani");
    game->move({560, 700});
    EXPECT_EQ(panda.animation(), "stand2_1Ani");
    game->release({560, 700});
    EXPECT_TRUE(game->waitUntil([&] { return panda.animation() == "putHand2_1Ani"; }, 0.3));

    ASSERT_TRUE(game->waitUntil([&] { return game->sees("few_shots_text"); }));
    game->wait(0.6);
    EXPECT_EQ(panda.animation(), "cryStand2_1Ani");
    EXPECT_EQ(game->textAt("low_shots_label"), "5");
    game->tap({360, 800});
    // Leaves a shot wrongly fired by the tap time to reduce the count, which must still be 5.
    game->wait(3);
    EXPECT_EQ(board().getRemainingBubbleCount(), 5) << "a shot left under the banner";
}

TEST_F(LevelPlayTest, OnlyTheStandingCentrePoseStandsAtTheWalkInPlace) {
    play(plainLevel, walledLevel(9));
    ShooterPanda& panda = scene().shooterPanda();
    // Finds the first visible rig and returns its place on the screen. With none visible it
    // returns -1, which matches no expected position.
    const auto shownX = [&] {
        for (const auto& rig : panda.children()) {
            if (rig->visible()) return rig->worldPosition().x;
        }
        return -1.0f;
    };
    // The standing pose is the one that stands 3 to the right of the others, at 363 and not 360.
    const std::pair<GamePeopleType, float> moods[] = {{GamePeopleType::standing, 363},
                                                      {GamePeopleType::crying, 360},
                                                      {GamePeopleType::won, 360},
                                                      {GamePeopleType::lost, 360}};
    for (const auto& [mood, x] : moods) {
        panda.updateMainlandState(mood);
        EXPECT_FLOAT_EQ(shownX(), x) << static_cast<int>(mood);
    }
    // The last mood set was the lost one, so ending the crying must lead to the standing place,
    // 363, and not back to the earlier mood.
    panda.setPandaCry(true);
    EXPECT_FLOAT_EQ(shownX(), 360);
    panda.setPandaCry(false);
    EXPECT_FLOAT_EQ(shownX(), 363);
}

TEST_F(LevelPlayTest, OverlappingBonusesEachCountOnce) {
    play(plainLevel, walledLevel(9));
    game->takeSounds();
    scene().hud().ShowScoreMultipleHit({.points = 100, .at = {20, 900}});
    game->wait(0.3);
    // Comes 0.3 seconds after the first bonus, while that one may still be on its way. The total
    // must be 100 + 2000, shown with five digits as 02100.
    scene().hud().ShowScoreMultipleHit({.points = 2000, .at = {700, 900}, .praise = true});
    game->wait(2);
    EXPECT_EQ(game->textAt("score_digits"), "02100");
    EXPECT_THAT(game->takeSounds(), IsSupersetOf({"zemko_pa_wor_airconditioner.wav", "zemko_pa_cha_two_phase.wav"}));
}

TEST_F(LevelPlayTest, APopupPastTheLastComboLevelKeepsItsWordsAndAFallPopupStandsWhereItFell) {
    play(plainLevel, walledLevel(9));
    engine::Node* popup = nodeIn(&scene().hud(), "score_popup");
    auto* words = nodeIn<engine::Label>(popup, "note_label");
    scene().hud().ShowScoreMultipleHit({.points = 10, .at = {360, 900}, .comboLevel = 2, .comboStep = true});
    game->wait(0.1);
    const std::string comboWords = words->text();
    EXPECT_TRUE(words->visible());
    // Lets the first popup run out, so that the next one has to show its words anew.
    game->wait(2);
    // Level 9 must show the same words as level 2 instead of reading past the last set.
    scene().hud().ShowScoreMultipleHit({.points = 10, .at = {360, 900}, .comboLevel = 9, .comboStep = true});
    game->wait(0.1);
    EXPECT_TRUE(words->visible());
    EXPECT_EQ(words->text(), comboWords);
    // Without a combo step the words must be hidden, even though a combo level is given.
    scene().hud().ShowScoreMultipleHit({.points = 10, .at = {360, 900}, .comboLevel = 3});
    game->wait(0.1);
    EXPECT_FALSE(words->visible());

    scene().hud().ShowScoreMultipleHit({.points = 10, .at = {20, 900}, .fromFall = true});
    game->wait(0.1);
    // The fall popup is a node of its own: it stands at x 20, while the combo popup stays at 360.
    EXPECT_EQ(nodeIn(&scene().hud(), "fall_score_popup")->position().x, 20);
    EXPECT_EQ(popup->position().x, 360);
}

TEST_F(LevelPlayTest, StarsLightAsTheBarPassesAndAreStoredOnlyAfterTheWin) {
    play(plainLevel, walledLevel(9));
    // The false flag raises the score without closing the level, so stars may light but none is
    // stored yet.
    scene().hud().UpdateScoreNum(2500, false);
    game->wait(1.5);
    EXPECT_TRUE(game->sees("lit_star_1"));
    // The count follows the moving bar and not the score: 1 after 1.5 seconds, though 2500 points
    // are enough for a second star once the bar gets there.
    EXPECT_EQ(scene().hud().ExportStarCount(), 1) << "the bar has not reached the second yet";
    game->wait(3);
    EXPECT_TRUE(game->sees("lit_star_2"));
    EXPECT_FALSE(game->sees("lit_star_3"));
    EXPECT_EQ(Key::levelStars(plainLevel).get(), 0);

    scene().hud().CanoeThread_safeDoubleSeedsState(SeedRate::tripled);
    // The true flag closes the score, and with it the two stars reached are stored. The seed rate
    // is set before this, so the seeds shown come from the tripled rate.
    scene().hud().UpdateScoreNum(10, true);
    EXPECT_EQ(Key::levelStars(plainLevel).get(), 2);
    EXPECT_EQ(game->textAt("seed_count"), "18");
}

TEST_F(LevelPlayTest, TheGiftBoxGivesOnce) {
    Key::levelGift.set(static_cast<int>(LevelGift::extraBubbles));
    play(plainLevel, walledLevel(9));
    shoot({100, 900});  // The box waits meanwhile.
    tapWhenThere("level_gift_panel");
    game->tap("level_gift_panel");
    game->wait(1);
    savePicture("gift_flight");
    game->wait(5);
    // Of 9 shots one was fired before the gift was opened, and the gift adds three: 9 - 1 + 3 =
    // 11.
    EXPECT_EQ(game->textAt("shots_label"), "11");
    EXPECT_EQ(Key::levelGift.get(), 0);
    shoot();
    // One more shot leaves 10, so the gift has not been given a second time.
    EXPECT_EQ(board().getRemainingBubbleCount(), 10);
}

TEST_F(LevelPlayTest, BackKeyTogglesTheSettingsOnceTheyHaveSettled) {
    play(plainLevel, walledLevel(9));
    game->back();
    // Comes while the settings are still opening and must be ignored; acting on it would close
    // them again.
    game->back();
    EXPECT_TRUE(settingsOpen());
    game->wait(0.6);
    game->back();
    EXPECT_FALSE(settingsOpen());
}

TEST_F(LevelPlayTest, PurchasesReachThePlayerDuringALevel) {
    play(plainLevel, walledLevel(9));
    const int before = Key::coins.get();
    JavaReports::notifyItemBought(2);
    game->wait(1.1);
    // Reads the label and not the stored number, so the counter on the screen must have followed
    // the purchase within 1.1 seconds.
    EXPECT_EQ(game->textAt("coins/coin_count"), std::to_string(before + 500));

    JavaReports::notifyItemBought(35);
    game->wait(2);
    // The second purchase adds 1000 to the 500 of the first.
    EXPECT_EQ(Key::coins.get(), before + 1500);
    game->back();
    EXPECT_FALSE(settingsOpen()) << "the pack panel is open";
}
