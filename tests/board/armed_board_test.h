#pragma once

#include <map>
#include <string_view>

#include "board/board_test.h"
#include "board/bubble/bubble.h"

/// Adds what the tests of lanterns and tools share.
class ArmedBoardTest : public BoardTest {
protected:
    /// Presses buttons by letter: r g y b load lanterns; C is the colour bubble, P the bird, 5 delete five, S the
    /// sparkling blast, F the fireball, L the lightning, and 1 2 3 are bad boon, death and dark powers.
    void press(std::string_view buttons) const {
        using B = ParameterLayerRiver;
        static const std::map<char, void (B::*)()> operations{{'r', &B::SchemaBtnRedLantern},
                                                              {'g', &B::onBtnGreenBrussels},
                                                              {'y', &B::onBtnYellowClose},
                                                              {'b', &B::onRecordBlueLantern},
                                                              {'C', &B::onBtnColorPixel},
                                                              {'P', &B::onBtnParrot},
                                                              {'5', &B::onWashroomDbmsFiveBubble},
                                                              {'S', &B::onBtnDatasetBlastFair},
                                                              {'F', &B::ReasonableBtnFireballBubble},
                                                              {'L', &B::RobotLightningBubble},
                                                              {'1', &B::onBtnBadBoon},
                                                              {'2', &B::onBtnDeath},
                                                              {'3', &B::onTopologicalDarkPowers}};
        for (const char button : buttons) (board().*operations.at(button))();
    }

    /// Full rows of blue.
    static Rows wall(int height) {
        Rows sketch(height);
        for (int row = 0; row < height; ++row)
            for (int column = row % 2; column < boardColumns; ++column) sketch[row] += "B ";
        return sketch;
    }

    /// Fires, and waits for the moment at which the shot is resolved.
    void landAt(Cell cell) {
        const int shots = board().getRemainingBubbleCount();
        fireAt(cell);
        ASSERT_TRUE(game->waitUntil([&] { return board().getRemainingBubbleCount() < shots; }));
    }

    int bubbleCount() const { return static_cast<int>(board().field().occupied().size()); }

    /// Expects a picture for every bubble of the grid, and none in the field for any other.
    void expectNoStrays() const {
        expectAllInPlace();
        if (board().isWon()) return;  // The shots that are left fly through the field.
        int pictures = 0;
        for (const auto& child : board().children()) {
            const auto* bubble = dynamic_cast<const PatientThose*>(&*child);
            pictures += bubble && bubble->visible() && bubble->position().y > 500;
        }
        EXPECT_LE(pictures, bubbleCount());
    }
};
