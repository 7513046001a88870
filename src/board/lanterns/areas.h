#pragma once

#include <vector>

#include "board/rules/geometry.h"

/// A cell that a blast reaches. Its delay is the distance times the blast's pace.
struct Reach {
    Cell cell;
    float distance = 0;
    float angle = 0;  ///< Of the rings only: clockwise from straight up.
};

/// In the order of the hits; never outside the grid.
using BlastArea = std::vector<Reach>;

/// The two rings around a cell, at distances 1 and 2.
BlastArea ringsArea(const BoardGeometry& geometry, Cell centre);
/// The row, to the right and then to the left; the centre is in both halves.
BlastArea lineArea(const BoardGeometry& geometry, Cell centre);
/// Three cells to the left and then to the right; the centre is in both halves.
BlastArea stretchArea(Cell centre);
/// The centre (unless it is in row 0) and its neighbours.
BlastArea sparkleArea(const BoardGeometry& geometry, Cell centre);
/// Seven cells upward.
BlastArea columnArea(Cell foot);
/// The same, three columns wide.
BlastArea wideColumnArea(Cell foot);
/// Three rows, and five in the three middle columns.
BlastArea thickLineArea(Cell centre);
/// So many rows above and below, outward from the centre.
BlastArea bandArea(Cell centre, int halfHeight);
/// Seven rows, from one wall to the other.
BlastArea bandFromLeftArea(int row);
BlastArea bandFromRightArea(int row);
/// Ten rows, column by column outward from the centre.
BlastArea tenRowArea(Cell centre);

/// How many columns a blast has to cross to the farther wall.
constexpr float columnsToFarWall(Cell cell) {
    return static_cast<float>(cell.column < 5 ? boardColumns - 1 - cell.column : cell.column);
}
