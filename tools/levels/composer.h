#pragma once

#include <optional>

#include "data/level_file.h"
#include "levels/motif.h"

namespace levels {

struct Composition {
    LevelFile file;      ///< Its shots and stars are not yet tuned.
    std::string motifs;  ///< Their names, from the ceiling down.
};

/// One try at a board for a level index; the same try always gives the same board. Nothing when it came out faulty.
std::optional<Composition> compose(const Motifs& motifs, int index, int attempt);

}  // namespace levels
