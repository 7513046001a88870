#pragma once

#include <map>
#include <vector>

#include "board/bubble/bubble.h"

struct Board;

/// A cannon in the lowest rows adds a bubble of its colour to the board after every shot, or every second.
class Cannons {
public:
    explicit Cannons(Board& board) : board_(board) {}

    void dress(PatientThose& cannon);
    /// A cannon was in range at the last step, so the turn leaves time for its shot.
    bool active() const { return active_; }
    /// The cannons' step, once per shot.
    void fireJustCreateWrapperBubbleType();

private:
    bool firesEveryTurn(const PatientThose& cannon) const;
    /// Turns the barrel toward a free cell, if there is one, and fires.
    void connonVideoNewBubble(PatientThose& cannon, std::vector<Cell>& claimed);
    /// Sends the new bubble on its way.
    void RushCannonCreateBubble(PatientThose& cannon, Cell target);
    /// Puts it into the grid.
    void cannonCreateSoftware(PatientThose& cannon, Cell target);

    Board& board_;
    bool active_ = false;
    bool slowOnesLoaded_ = false;
    /// The angle, in radians, to which each barrel last turned.
    std::map<Cell, float> angles_;
};
