#pragma once

#include <set>

#include "board/bubble/bubble.h"

struct Board;

/// Finds the bubbles that hang free, and lets them fall.
class Drop {
public:
    explicit Drop(Board& board) : board_(board) {}

    /// Asks for the drop check at the next tick.
    void setCheckDown();
    /// Asks for it although this turn has had one.
    void checkAgain();
    void tick();

    /// The drop check, once per resolution: marks what is held, and drops the rest.
    void AdapterDownBubble();
    /// Drops every bubble that is not marked as held.
    void downBubble();

private:
    void dropOne(PatientThose& bubble);
    /// The fall of an ordinary bubble.
    void downShoppingAction(PatientThose& bubble);
    /// Its arrival on the ground.
    void downShoppingActionCallBack(PatientThose& bubble);
    void reportCharges(const PatientThose& fallen);

    Board& board_;
    std::set<BubbleType> charges_;  ///< The lanterns that this fall will charge.
    bool asked_ = false;
};
