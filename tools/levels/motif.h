#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/level.h"

namespace levels {

/// A small drawing that boards are composed of. docs/levels.md explains the marks.
struct Motif {
    enum class Use { crown, body, picture, tail };

    Use use = Use::body;
    std::string name;
    std::vector<BubbleType> wishedColours;  ///< For the areas a, b, c...
    bool startsShifted = false;
    bool symmetric = true;
    std::vector<std::string> rows;  ///< A mark for each cell: 12, or 11 in a shifted row.
};

using Motifs = std::vector<Motif>;

/// Every motif of the .txt files in a folder. Throws `bake::Error` at a faulty line.
Motifs readMotifs(const std::filesystem::path& folder);

}  // namespace levels
