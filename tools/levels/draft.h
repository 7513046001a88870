#pragma once

#include <vector>

#include "board/rules/geometry.h"
#include "engine/base/random.h"
#include "levels/motif.h"

namespace levels {

/// A cell of a board in the making.
struct Spot {
    static constexpr char woven = 'x';

    char area = 0;         ///< 'a' to 'f' for an area of one colour, or `woven`; 0 when the cell is empty.
    int piece = 0;         ///< Which of the draft's motifs it belongs to.
    bool seat = false;     ///< A good place for a panda.
    bool setting = false;  ///< A good place for a special bubble.
    int patch = -1;        ///< The cells of one patch get one colour.
    CellCodes codes;
};

struct Draft {
    BoardGeometry geometry;
    std::vector<const Motif*> pieces;
    std::vector<std::array<Spot, boardColumns>> rows;

    int height() const { return static_cast<int>(rows.size()); }
    bool inside(Cell cell) const {
        return cell.inGrid() && cell.row < height() && cell.column < geometry.columnsIn(cell.row);
    }
    bool filled(Cell cell) const { return inside(cell) && (*this)[cell].area != 0; }
    Spot& operator[](Cell cell) { return rows[cell.row][cell.column]; }
    const Spot& operator[](Cell cell) const { return rows[cell.row][cell.column]; }

    /// The filled cells, in reading order.
    std::vector<Cell> cells() const;
    std::vector<Cell> filledAround(Cell cell) const;
    /// The cell opposite, across the middle of the board.
    Cell mirror(Cell cell) const { return {cell.row, geometry.columnsIn(cell.row) - 1 - cell.column}; }
    /// The cell opposite if it belongs to a symmetric motif; else the cell itself.
    Cell twin(Cell cell) const;
};

template <class T>
const T& pick(const std::vector<T>& choices, engine::Random& random) {
    return choices[random.below(static_cast<int>(choices.size()))];
}

template <class T>
void shuffle(std::vector<T>& items, engine::Random& random) {
    for (int i = static_cast<int>(items.size()); i > 1; --i) std::swap(items[i - 1], items[random.below(i)]);
}

}  // namespace levels
