#pragma once

#include <algorithm>
#include <array>

#include "core/clock.h"

/// What a coin continue costs, and what it brings besides its shots. Each one bought in a level play leads to the next.
struct ContinueStep {
    int price = 0;
    bool loadsColourBubble = false;  ///< On the launcher, ready to fire.
    bool lightning = false;
    bool spareColourBubble = false;  ///< Into the stock.
    bool superSwap = false;
};

inline constexpr std::array<ContinueStep, 5> continueSteps{{
    {.price = 99},
    {.price = 199, .loadsColourBubble = true},
    {.price = 299, .lightning = true},
    {.price = 299, .lightning = true, .spareColourBubble = true},
    {.price = 299, .lightning = true, .spareColourBubble = true, .superSwap = true},
}};

/// The place in `continueSteps` after so many continues; the last step repeats.
constexpr int continueStepAfter(int bought) {
    return std::clamp(bought, 0, static_cast<int>(continueSteps.size()) - 1);
}

constexpr int shotsPerContinue(int contentTier) {
    return contentTier >= 4 ? 5 : 10;
}

/// Until the wheel's spin is free again. The server counts seconds from New Year, so a spin that seems to lie in the
/// future was last year's.
constexpr int secondsToFreeSpin(int usedAt, int now) {
    return usedAt > now ? 0 : std::max(usedAt + 2 * secondsPerDay - now, 0);
}
