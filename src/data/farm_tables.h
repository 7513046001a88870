#pragma once

#include <array>

/// The experience that a build needs. `stage` is the number of finished buildings; only flowers read `step`.
int experienceNeeded(int stage, int step);

struct FarmOrder {
    std::array<int, 4> needs;  ///< Honey, milk, wool and eggs.
    int coins;
    int rank;  ///< Shown on the card, and never granted.
};

inline constexpr int farmOrderRows = 39;
const FarmOrder& farmOrderRow(int row);
