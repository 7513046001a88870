#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "core/player/wallet.h"

inline constexpr int spinPrice = 70;

/// The sector, 1 to 8, under the pointer when the wheel has turned by so many degrees.
constexpr int sectorAt(int degrees) {
    constexpr std::array starts{22, 67, 112, 157, 202, 247, 291, 336};
    const auto passed = std::ranges::count_if(starts, [angle = degrees % 360](int start) { return start <= angle; });
    return static_cast<int>(passed % starts.size()) + 1;
}

/// What an odd sector pays. An even one pays nothing, and lets the level go on.
constexpr std::optional<ShowBuyToolType> boosterOfSector(int sector) {
    using enum ShowBuyToolType;
    constexpr std::array boosters{colourBubble, sparklingBlast, fireball, deleteFive};
    return sector % 2 == 1 ? std::optional(boosters[sector / 2]) : std::nullopt;
}
