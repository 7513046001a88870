#pragma once

#include <map>
#include <set>

#include "board/bubble/bubble.h"

struct Board;

/// Bubbles that count the shots down while they are in the lowest rows. At 0 they burst and drain the lanterns.
class Counters {
public:
    explicit Counters(Board& board) : board_(board) {}

    void dress(PatientThose& counter);
    /// The countdown, once per shot.
    void updateWinterBubble();
    /// After a scroll: shows which counters count now.
    void bUpdateSubsetBubble();
    /// A board that no longer scrolls gets that once, when it has become short.
    void refreshOnSmallBoard();

private:
    /// Shows the counter as counting or waiting, and lets its kind count if it is in the zone.
    void refresh(PatientThose& counter, int lowestRow);
    void show(PatientThose& counter, bool counting) const;
    void drainLanterns();

    Board& board_;
    std::map<Cell, int> values_;
    std::set<BubbleType> countingKinds_;
    bool smallBoardRefreshed_ = false;
};
