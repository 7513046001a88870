/*
 * Maps cells to centres in design units and to neighbouring cells for both row layouts, with y
 * falling as the row number rises.
 */
#include "board/rules/geometry.h"

#include <utility>

engine::Vec2 BoardGeometry::centre(Cell cell) const {
    return {static_cast<float>(2 * cell.column + 1 + isShifted(cell.row)) * Measure::bubbleRadius,
            ceilingLine() - Measure::rowHeight * static_cast<float>(cell.row)};
}

Cell BoardGeometry::neighbour(Cell cell, Direction direction) const {
    return neighbours(cell)[static_cast<int>(direction)];
}

std::array<Cell, 6> BoardGeometry::neighbours(Cell cell, NeighbourOrder order) const {
    const auto [row, column] = cell;
    // Column 4 of a shifted row touches columns 4 and 5 above and below; column 4 of an unshifted
    // row touches 3 and 4.
    int first = isShifted(row) ? column : column - 1;
    int second = first + 1;
    if (order == NeighbourOrder::straightFirst && first != column) std::swap(first, second);
    return {{{row - 1, first},
             {row - 1, second},
             {row + 1, first},
             {row + 1, second},
             {row, column - 1},
             {row, column + 1}}};
}
