#pragma once

#include <span>

#include "board/rules/cell.h"

struct Board;

/// The runs of good shots, and the bonuses and the fever that they bring. The scene keeps the score itself.
class Scoring {
public:
    explicit Scoring(Board& board) : board_(board) {}

    /// Hands points to the scene.
    void CrowUpdateScoreNum(int points);

    /// A plain shot has burst its group, or has not.
    void extendCombo(Cell landing);
    void breakCombo();
    /// Pays the combo bonus of a plain shot, or of one that fired lanterns.
    void CoffeeShowScoreFanPanel(Cell landing, bool lantern);

    void countFallen(int points) { fallPoints_ += 2 * points; }
    /// After a drop check: pays the bonus for falls in consecutive turns. The cells are in reading order.
    void AvoidBoardExtraControlAni(std::span<const Cell> fallen);

    /// Starts the fever at the fifth and the tenth bursting shot in a row, and ends it with the run.
    void updateFever();
    void endFever();

private:
    Board& board_;
    int combo_ = 0;
    int fallStreak_ = 0;
    int fallPoints_ = 0;
    bool fever_ = false;
};
