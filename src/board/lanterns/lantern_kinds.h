#pragma once

#include <array>

#include "data/bubble_type.h"

struct LanternKind {
    BubbleType colour;   ///< The plain colour that charges it.
    BubbleType onBoard;  ///< Its kind as a bubble of the grid.
    BubbleType shot;     ///< Its kind on the launcher.
    int markTag;         ///< The tag and z-order of its mark on a loaded shot.
};

/// In the order in which charges are reported.
inline constexpr std::array<LanternKind, 4> lanternKinds{{
    {BubbleType::red, BubbleType::redLantern, BubbleType::redShot, 102},
    {BubbleType::green, BubbleType::greenLantern, BubbleType::greenShot, 100},
    {BubbleType::blue, BubbleType::blueLantern, BubbleType::blueShot, 103},
    {BubbleType::yellow, BubbleType::yellowLantern, BubbleType::yellowShot, 101},
}};
