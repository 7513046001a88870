#pragma once

#include <iterator>
#include <ostream>
#include <sstream>

#include "board/rules/cell.h"
#include "data/level_file.h"

inline void PrintTo(Cell cell, std::ostream* out) {
    *out << '(' << cell.row << ", " << cell.column << ')';
}

/// A level from rows that leave out their empty cells on the right; row 0 is not shifted. `settings` are lines of a
/// level file.
inline LevelFile sketchLevel(const std::vector<std::string>& rows, const std::string& settings = "") {
    std::string text = "shots 20\nstars 1 2 3\n" + settings + "\ngrid\n";
    for (std::size_t row = 0; row < rows.size(); ++row) {
        std::istringstream words(rows[row]);
        text += rows[row];
        for (auto count = std::distance(std::istream_iterator<std::string>(words), {});
             count < boardColumns - int(row % 2); ++count)
            text += " .";
        text += '\n';
    }
    return parseLevelFile(text);
}
