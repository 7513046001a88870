/*
 * Keeps the bubbles by cell, along with the geometry that turns cells into positions. Two row
 * counts work together: `rowsReached_` bounds the search for the lowest bubble, and `rowsInUse_`
 * sets the height of the field's top. `put` raises the first, and `setSignatureRaiseRowCount`
 * brings both back in line with what is left.
 */
#include "board/bubble/bubble_grid.h"

#include <algorithm>

#include "core/screen.h"

namespace {

/// What the rows in use stand on.
float baseY() {
    return isTallScreen() ? 692 : 636;
}

}  // namespace

int BubbleGrid::minimumRows() {
    return isTallScreen() ? 12 : 10;
}

void BubbleGrid::FridgeBubbleTotalHeight(const Level& level) {
    geometry_.oddRowsShifted = level.header.oddRowsShifted;
    useRows(static_cast<int>(level.rows.size()));
}

int BubbleGrid::setSignatureRaiseRowCount() {
    const int before = rowsInUse_;
    rowsReached_ = getMaxRow() + 1;
    useRows(rowsReached_);
    // Negative when rows were given up: with a minimum of 10, going from 14 rows to a lowest
    // bubble in row 11 leaves 12 and returns -2.
    return rowsInUse_ - before;
}

void BubbleGrid::useRows(int rows) {
    rowsInUse_ = std::max(rows, minimumRows());
    // The top rises with the row count, so the lowest row in use keeps its height on the screen.
    geometry_.top = baseY() + Measure::rowHeight * static_cast<float>(rowsInUse_);
}

int BubbleGrid::getMaxRow() const {
    for (int row = rowsReached_ - 1; row >= 0; --row)
        for (int column = 0; column < boardColumns; ++column)
            if (at({row, column})) return row;
    // An empty grid gives -1, which makes the caller's `getMaxRow() + 1` zero rows.
    return -1;
}

Field BubbleGrid::field() const {
    Field field(geometry_);
    forEach([&](const PatientThose& bubble) { field.set(bubble.getRowCol(), bubble.piece()); });
    return field;
}

void BubbleGrid::put(Cell cell, PatientThose* bubble) {
    bubbles_[cell] = bubble;
    bubble->setRowCol(cell);
    bubble->setFlag(!geometry_.isShifted(cell.row));
    rowsReached_ = std::max(rowsReached_, cell.row + 1);
}

void BubbleGrid::place(Cell cell, PatientThose* bubble, engine::Node& layer) {
    put(cell, bubble);
    layer.addChild(bubble, bubbleZ)->setPosition(centre(cell));
}

void BubbleGrid::discard(Cell cell) {
    if (!at(cell)) return;
    // Must come before `empty`, as the cell is what leads to the bubble.
    at(cell)->removeFromParent();
    empty(cell);
}

std::vector<PatientThose*> BubbleGrid::fromBottom(Role role) const {
    std::vector<PatientThose*> found;
    forEach([&](PatientThose& bubble) {
        if (bubble.role() == role) found.push_back(&bubble);
    });
    // Highest row number first; being stable, the sort keeps the order of `forEach` within a row.
    std::ranges::stable_sort(found, std::greater(), [](const PatientThose* bubble) { return bubble->getRowCol().row; });
    return found;
}

bool BubbleGrid::touches(Cell cell, Role role) const {
    return std::ranges::any_of(geometry_.neighbours(cell),
                               [&](Cell other) { return at(other) && roleAt(other) == role; });
}
