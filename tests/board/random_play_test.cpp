/*
 * Plays random boards with random taps and buttons, looking for a turn that does not end or
 * bubbles left astray. randomLevel() draws a board, and playRounds() starts it, presses, shoots
 * and calls expectTurnBack() after each press and shot, since the next input needs a settled
 * board. Both tests share this loop and differ in the number of rounds and buttons.
 */
#include "board/armed_board_test.h"
#include "engine/base/random.h"

namespace {

/// Mostly colours, with a few kinds of specials strewn in.
LevelFile randomLevel(engine::Random& random) {
    const std::vector<std::string> colours{"R", "B", "G", "Y"};
    const std::vector<std::string> suffixes{"@", "-", "+", "!", "[",  "]",  "\"",  "#", "'",
                                            "~", "%", "^", "=", "=o", "\\", "\\o", "/", "/>"};
    const std::vector<std::string> kinds{"Lr", "Lb", "Lg", "Ly", "**", "Sw", "<>", "XX", "Qm", "Cl", "Dk", "$1",
                                         "$2", "F2", "f1", "K1", "K6", "ZZ", "zz", "Lf", "N4", "E",  "a",  "."};
    const auto pick = [&](const std::vector<std::string>& from) {
        return from[random.below(static_cast<int>(from.size()))];
    };
    std::vector<std::string> palette{"R", "R", "R", "B", "B", "B", "G", "G", "Y", "R@"};
    // Ten colour entries are joined by three kinds and three colours with a suffix, so 6 of the 16
    // entries are special.
    for (int i = 0; i < 3; ++i) palette.insert(palette.end(), {pick(kinds), pick(colours) + pick(suffixes)});

    // Gives 4 to 19 rows. Eleven pieces fill a shifted row; in an unshifted one sketchLevel() adds
    // the last empty cell.
    std::vector<std::string> rows(4 + random.below(16));
    for (std::string& row : rows)
        for (int column = 0; column < 11; ++column) row += pick(palette) + " ";
    return sketchLevel(rows, "shots 18\nlanterns 0.1 0.1 0.1 0.1");
}

class BoardRandomPlay : public ArmedBoardTest {
protected:
    BoardRandomPlay() { engine::store().set("bShowElves", true); }

    // A failed ASSERT leaves just this method, so playRounds() looks at HasFailure() before it
    // starts another board.
    void expectTurnBack() {
        // A chain of lanterns through gift bags waits 2.3 s more for each lantern.
        ASSERT_TRUE(game->waitUntil([this] { return host->settled(); }, 90));
        ASSERT_GE(board().getRemainingBubbleCount(), 0);
    }
    bool over() const { return board().isWon() || board().isLost(); }

    /// Plays random boards, and before each shot presses up to `presses` random buttons.
    void playRounds(int rounds, int presses) {
        constexpr std::string_view buttons = "rgybrgybrgybCP5SFL123";
        for (int round = 0; round < rounds && !HasFailure(); ++round) {
            const LevelFile level = randomLevel(random_);
            SCOPED_TRACE(formatLevelFile(level));
            // The rounds take these level indices in turn, so 150 rounds play each of them 30
            // times.
            start(level, std::array{1, 299, 430, 838, 11}[round % 5]);
            std::string pressed;
            for (int shot = 0; shot < 60 && !over(); ++shot) {
                for (int left = random_.below(presses + 1); left > 0 && !over(); --left) {
                    pressed += buttons[random_.below(buttons.size())];
                    press({&pressed.back(), 1});
                    expectTurnBack();
                    if (random_.below(8) == 0) game->tap({544, 242});
                }
                pressed += ' ';
                game->tap({40 + random_.below(640), 480 + random_.below(500)});
                expectTurnBack();
                if (random_.below(8) == 0) game->tap({544, 242});
            }
            // Shows the buttons pressed, with a space at each shot, beside the level if a check
            // below fails.
            SCOPED_TRACE(pressed);
            game->wait(4);
            expectNoStrays();
        }
    }

private:
    engine::Random random_;
};

TEST_F(BoardRandomPlay, SlowShotsAlwaysGetTheirTurnBack) {
    playRounds(150, 0);
}

TEST_F(BoardRandomPlay, SlowSoDoLanternsAndTools) {
    playRounds(300, 4);
}

}  // namespace
