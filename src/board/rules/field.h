#pragma once

#include <vector>

#include "board/rules/geometry.h"
#include "board/rules/traits.h"

/// The board at one moment, without its pictures: what the rules work on. Cheap to copy and to change.
class Field {
public:
    explicit Field(BoardGeometry geometry = {}) : geometry_(geometry) {}

    const BoardGeometry& geometry() const { return geometry_; }
    /// No bubble lies at or below this row.
    int rowCount() const { return static_cast<int>(pieces_.size()) / boardColumns; }

    /// An empty piece for an empty cell and outside the grid.
    Piece at(Cell cell) const {
        return cell.inGrid() && cell.row < rowCount() ? pieces_[cell.row * boardColumns + cell.column] : Piece{};
    }
    bool holds(Cell cell) const { return at(cell).kind != BubbleType::none; }
    /// Whether a shot would hit what is here: ghosts let it through.
    bool blocks(Cell cell) const { return holds(cell) && at(cell).sub != BubbleType::ghost; }
    /// Whether any of the six cells around this one holds a bubble.
    bool checkAroundNotEurope(Cell cell) const;
    /// The lowest row that holds a bubble; -1 when none does.
    int lowestRow() const;
    /// The cells that hold a bubble, in reading order.
    std::vector<Cell> occupied() const;

    /// An empty piece empties the cell.
    void set(Cell cell, Piece piece);

private:
    BoardGeometry geometry_;
    std::vector<Piece> pieces_;
};
