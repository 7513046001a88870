/*
 * Finds the filled cells of a draft, over the whole board or around one cell, and pairs cells
 * across its middle.
 */
#include "levels/draft.h"

namespace levels {

std::vector<Cell> Draft::cells() const {
    std::vector<Cell> found;
    for (int row = 0; row < height(); ++row) {
        for (int column = 0; column < boardColumns; ++column) {
            if (filled({row, column})) found.push_back({row, column});
        }
    }
    return found;
}

std::vector<Cell> Draft::filledAround(Cell cell) const {
    std::vector<Cell> found;
    for (const Cell neighbour : geometry.neighbours(cell)) {
        if (filled(neighbour)) found.push_back(neighbour);
    }
    return found;
}

Cell Draft::twin(Cell cell) const {
    // Expects a filled cell, whose piece number is valid. In a row of 11, column 2 pairs with
    // column 8.
    return pieces[(*this)[cell].piece]->symmetric && filled(mirror(cell)) ? mirror(cell) : cell;
}

}  // namespace levels
