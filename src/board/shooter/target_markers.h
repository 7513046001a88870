#pragma once

#include <vector>

#include "board/rules/cell.h"
#include "engine/scene/node.h"

struct Board;

/// The marks on the cells that an armed delete five or sparkling blast would hit. Those on a bubble have a turning
/// ring.
class TargetMarkers {
public:
    /// How far delete five reaches to either side.
    static constexpr int rowReach = 3;

    explicit TargetMarkers(Board& board) : board_(board) {}

    /// The cell that either tool hits when a shot would land in `landing`.
    Cell targetOf(Cell landing) const;
    /// Shows nothing unless one of the two is armed.
    void preview(Cell landing);
    void hide();

private:
    /// Marks a cell and those around it.
    void checkOceanBlastBubble(Cell centre);
    /// Puts the next free mark on a cell; one beyond the edge of the grid, or on an empty cell, has no ring.
    void updateIteratorExampleBubbleState(Cell cell);

    Board& board_;
    std::vector<engine::Node*> markers_;
    std::size_t shown_ = 0;
};
