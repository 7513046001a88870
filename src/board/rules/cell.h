#pragma once

#include <array>
#include <cmath>
#include <compare>

#include "data/level.h"

/// A place in the grid; row 0 hangs from the ceiling. Cells sort in reading order.
struct Cell {
    int row = 0;
    int column = 0;

    constexpr bool inGrid() const { return row >= 0 && row < boardRows && column >= 0 && column < boardColumns; }
    /// Counted in rows and columns, not in design units: the measure of all effect delays.
    float distanceTo(Cell other) const {
        const int down = row - other.row, across = column - other.column;
        return std::sqrt(static_cast<float>(down * down + across * across));
    }
    constexpr auto operator<=>(const Cell&) const = default;
};

/// A value for every cell of the grid.
template <class T>
class CellTable {
public:
    /// The cell must be in the grid.
    T& operator[](Cell cell) { return values_[cell.row * boardColumns + cell.column]; }
    const T& operator[](Cell cell) const { return values_[cell.row * boardColumns + cell.column]; }

private:
    std::array<T, boardRows * boardColumns> values_{};
};
