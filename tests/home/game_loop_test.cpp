/*
 * Plays whole stretches of the game the way a player would, from a first launch through several
 * levels and back home, and until the lives are used up. One helper keeps tapping whatever button
 * is offered until a goal is reached, and the other leaves a level so that it costs a life. The
 * levels are replaced beforehand, so the outcome does not depend on the game's own boards.
 */
#include "data/level_table.h"
#include "support/home_test.h"

namespace {

/// Plays from a first launch by touches alone.
class GameLoopTest : public HomeTest {
protected:
    GameLoopTest() : HomeTest({.server = "none"}) {}

    /// Taps the first of `buttons` that can be tapped, over and over, and otherwise the board, until `done` holds.
    bool playUntil(const std::function<bool()>& done, std::initializer_list<std::string_view> buttons) {
        // The limit of 200 turns makes a run that is stuck fail instead of hanging.
        for (int turn = 0; turn < 200 && !done(); ++turn) {
            const auto* button =
                std::ranges::find_if(buttons, [&](std::string_view path) { return game->canTap(path); });
            if (button != buttons.end()) {
                game->tap(*button);
            } else if (game->scene() == "level") {
                game->tap(hud().gates.swapTipActive ? engine::Vec2{544, 242} : engine::Vec2{360, 800});
            }
            // Gives the game up to a second to react, but returns as soon as the goal is reached.
            game->waitUntil(done, 1);
        }
        return done();
    }

    void quitLevel() {
        waitForPlay();
        // The quit button is listed twice because a second one has to be tapped after the first.
        for (const char* button : {"settings_button", "quit_button", "quit_button"}) tapWhenThere(button);
        waitFor("replay_button");
        game->tap("close_button");
        game->wait(2);
    }
};

}  // namespace

TEST_F(GameLoopTest, AFirstLaunchLeadsThroughEightLevelsAndHome) {
    constexpr int levels = 8;
    // Nine levels are replaced: eight to win and the ninth, which is entered and quit at the end.
    for (int index = 0; index <= levels; ++index) replaceLevel(index, parseLevelFile(easyLevel));

    ASSERT_TRUE(playUntil([] { return Key::highestLevel.get() == levels; },
                          {"unlocked_ok_button", "next_button", "close_button", "play_box/play_button", homePlay}));
    ASSERT_TRUE(playUntil([this] { return game->scene() == "home"; }, {"next_button"}));
    // The stars of those levels have filled the star box, and play goes on once that is claimed.
    ASSERT_TRUE(playUntil([] { return Key::boxesOpened.get() == 1; }, {"star_box"}));
    ASSERT_TRUE(playUntil([this] { return game->scene() == "level"; }, {"claim_button"}));
    quitLevel();
    EXPECT_EQ(game->textAt("play_button/level_caption"), "Level   9");
    EXPECT_EQ(game->textAt("lives/lives_count"), "4");
}

TEST_F(GameLoopTest, LivesRunOutAndComeBack) {
    replaceLevel(plainLevel, parseLevelFile(walledLevel(9)));
    arrive(plainLevel);
    // Five lives at the start; each quit takes one, down to 0.
    for (int lives = 4; lives >= 0; --lives) {
        ASSERT_TRUE(playUntil([this] { return game->scene() == "level"; }, {"play_box/play_button", homePlay}));
        quitLevel();
        ASSERT_EQ(game->textAt("lives/lives_count"), std::to_string(lives));
    }
    EXPECT_TRUE(isShown(home().popups().livesShop));

    game->moveClock(secondsPerHour);
    game->wait(1);
    // One life comes back each half hour, so an hour gives two.
    EXPECT_EQ(game->textAt("lives/lives_count"), "2");
}
