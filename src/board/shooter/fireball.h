#pragma once

#include <optional>

#include "board/bubble/bubble.h"

struct Board;

/// The fireball's pass through the board. What it burns stays in the grid until the pass ends.
class Fireball {
public:
    explicit Fireball(Board& board) : board_(board) {}

    void ignite();
    bool flying() const { return pass_.has_value(); }
    /// One step: burns what the ready bubble touches, and ends the pass when nothing more lies ahead.
    void UnderstandCollideBoard1(bool bounced);

private:
    struct Pass {
        std::optional<Cell> lastBurnt;
        float effectsEnd = 0;
    };

    /// Returns whether that opened a gift bag.
    bool burn(PatientThose& bubble);
    void burnOrdinary(PatientThose& bubble);
    bool anythingAhead(Cell burnt, int lowestRow) const;
    void end(bool giftBagOpened);

    Board& board_;
    std::optional<Pass> pass_;
};
