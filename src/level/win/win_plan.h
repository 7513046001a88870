#pragma once

#include <array>
#include <optional>

#include "core/player/wallet.h"

/// The piggy bank, as a win finds it.
struct PiggyState {
    static constexpr int capacity = 500;

    bool active = false;
    int balance = 0;
    int levelsFlown = 0;  ///< Coins are shown flying in only from this level index on.
};

/// What the win panel plays and pays.
struct WinPlan {
    int stars = 0;
    int lastStarFrame = 0;
    float revealSeconds = 0;  ///< Until the next button shows.
    std::array<int, 3> coinsByStar{};
    bool coinsFly = false;
    int piggyBalance = 0;  ///< After the deposit.
};

WinPlan planWin(int wonLevel, int stars, const PiggyState& piggy);

/// The boosters that progress unlocks.
struct Unlocks {
    bool deleteFive = false;
    bool sparklingBlast = false;
    bool fireball = false;
    bool lightning = false;
    bool addBubbles = false;

    bool any() const { return *this != Unlocks{}; }
    bool operator==(const Unlocks&) const = default;
};

/// What a win of that level index adds to those `owned`.
Unlocks unlockedBy(int wonLevel, const Unlocks& owned);

/// The notice that introduces a booster after a win.
struct BoosterNotice {
    std::optional<ShowBuyToolType> booster;
    bool grantsOne = false;

    bool operator==(const BoosterNotice&) const = default;
};

/// Nothing when no notice is due.
std::optional<BoosterNotice> noticeAfter(int wonLevel, const Unlocks& unlocked);

/// Applies those rules to the save, and decides whether the next level begins with the level-start dialog.
std::optional<BoosterNotice> unlockBoosters(int wonLevel);
