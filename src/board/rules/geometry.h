#pragma once

#include <array>

#include "board/rules/cell.h"
#include "engine/base/geometry.h"

/// Fixed measures of the play field, in design units.
struct Measure {
    static constexpr float fieldWidth = 720;
    static constexpr float bubbleRadius = 30;
    static constexpr float rowHeight = 52;
    static constexpr engine::Vec2 launcher{360, 270};
    /// The middle of a bubble, in the bubble's own frame.
    static constexpr engine::Vec2 bubbleCentre{bubbleRadius, bubbleRadius};
};

enum class Direction { upLeft, upRight, downLeft, downRight, left, right };

/// The order in which the six neighbours of a cell are visited.
enum class NeighbourOrder {
    leftFirst,      ///< Upper left, upper right, lower left, lower right, left, right.
    straightFirst,  ///< Above, the other upper one, below, the other lower one, left, right.
};

/// Where the cells are: which rows are shifted right by half a bubble, and how high the board hangs.
struct BoardGeometry {
    bool oddRowsShifted = false;
    float top = 0;  ///< The upper edge of row 0.

    constexpr bool isShifted(int row) const { return (row % 2 != 0) == oddRowsShifted; }
    /// A shifted row has room for 11 bubbles, the others for 12.
    constexpr int columnsIn(int row) const { return boardColumns - isShifted(row); }
    /// The height of the centres of row 0, where a shot stops at the latest.
    constexpr float ceilingLine() const { return top - Measure::bubbleRadius; }

    engine::Vec2 centre(Cell cell) const;
    /// May lie outside the grid.
    Cell neighbour(Cell cell, Direction direction) const;
    /// All six, those outside the grid too.
    std::array<Cell, 6> neighbours(Cell cell, NeighbourOrder order = NeighbourOrder::leftFirst) const;
};
