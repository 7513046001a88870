/*
 * Tells whether a level index is hard by a binary search in a constant table.
 */
#include "data/hard_levels.h"

#include <algorithm>
#include <array>

namespace {

// Must stay in ascending order, or the binary search can miss entries that are there.
constexpr std::array<int, 50> hardLevels{15,  21,  28,  33,  39,  45,  48,  53,  56,  61,  66,  69,  74,
                                         80,  82,  84,  88,  97,  100, 104, 113, 125, 131, 135, 142, 148,
                                         152, 153, 166, 174, 178, 187, 194, 202, 208, 212, 217, 227, 229,
                                         234, 238, 243, 245, 250, 256, 263, 267, 275, 287, 293};

}  // namespace

bool isHardLevel(int levelIndex) {
    return std::ranges::binary_search(hardLevels, levelIndex);
}
