/*
 * Keeps the pieces row by row in one vector that grows in whole rows, so a cell's row is its index
 * divided by boardColumns and its column is the remainder.
 */
#include "board/rules/field.h"

#include <algorithm>

bool Field::checkAroundNotEurope(Cell cell) const {
    return cell.inGrid() &&
           std::ranges::any_of(geometry_.neighbours(cell), [this](Cell other) { return holds(other); });
}

int Field::lowestRow() const {
    // Walking back from the end makes the first bubble met the lowest; the last rows may be empty,
    // as clearing cells never shortens the vector.
    for (int index = static_cast<int>(pieces_.size()) - 1; index >= 0; --index)
        if (pieces_[index].kind != BubbleType::none) return index / boardColumns;
    return -1;
}

std::vector<Cell> Field::occupied() const {
    std::vector<Cell> cells;
    for (int index = 0; index < std::ssize(pieces_); ++index)
        if (pieces_[index].kind != BubbleType::none) cells.push_back({index / boardColumns, index % boardColumns});
    return cells;
}

void Field::set(Cell cell, Piece piece) {
    if (!cell.inGrid()) return;
    if (cell.row >= rowCount()) pieces_.resize(static_cast<std::size_t>(cell.row + 1) * boardColumns);
    pieces_[cell.row * boardColumns + cell.column] = piece;
}
