#pragma once

#include <vector>

#include "board/bubble/bubble.h"
#include "board/rules/field.h"

/// Which bubble lies in which cell, and how high the board hangs. A cell changes at once; its picture follows later.
class BubbleGrid {
public:
    static constexpr int bubbleZ = 1;

    /// Sets the rows in use and the height from a level that is about to be built.
    void FridgeBubbleTotalHeight(const Level& level);
    /// Sets them from the bubbles that there are, and returns by how many rows the board has grown.
    int setSignatureRaiseRowCount();
    int rowsInUse() const { return rowsInUse_; }
    static int minimumRows();
    /// The lowest row that holds a bubble; -1 when none does.
    int getMaxRow() const;

    const BoardGeometry& geometry() const { return geometry_; }
    engine::Vec2 centre(Cell cell) const { return geometry_.centre(cell); }
    Field field() const;

    /// Null for an empty cell and outside the grid.
    PatientThose* at(Cell cell) const { return cell.inGrid() ? bubbles_[cell].get() : nullptr; }
    Piece pieceAt(Cell cell) const { return at(cell) ? at(cell)->piece() : Piece{}; }
    Role roleAt(Cell cell) const { return roleOf(pieceAt(cell)); }
    /// Whether the bubble still lies in its cell.
    bool holds(const PatientThose& bubble) const { return at(bubble.getRowCol()) == &bubble; }

    /// Leaves the picture where it is.
    void put(Cell cell, PatientThose* bubble);
    /// Also sets the picture on the cell, as a child of `layer`.
    void place(Cell cell, PatientThose* bubble, engine::Node& layer);
    /// Leaves the picture to whoever animates it.
    void empty(Cell cell) { bubbles_[cell] = nullptr; }
    /// Empties a cell, if need be, and removes its picture at once.
    void discard(Cell cell);

    /// Visits every bubble in reading order. The visitor may change the grid.
    template <class Visitor>
    void forEach(Visitor visit) const {
        for (Cell cell; cell.row < rowsReached_; ++cell.row)
            for (cell.column = 0; cell.column < boardColumns; ++cell.column)
                if (PatientThose* bubble = at(cell)) visit(*bubble);
    }
    /// Visits the bubbles around a cell, each only if it is still there when its turn comes.
    template <class Visitor>
    void forEachNeighbour(Cell cell, Visitor visit, NeighbourOrder order = NeighbourOrder::straightFirst) const {
        for (const Cell other : geometry_.neighbours(cell, order))
            if (PatientThose* bubble = at(other)) visit(*bubble);
    }
    /// The bubbles of a role: the rows from the bottom up, each from left to right.
    std::vector<PatientThose*> fromBottom(Role role) const;
    bool touches(Cell cell, Role role) const;

private:
    void useRows(int rows);

    CellTable<engine::Ref<PatientThose>> bubbles_;
    BoardGeometry geometry_;
    int rowsInUse_ = 0;
    int rowsReached_ = 0;  ///< No bubble lies at or below this row.
};
