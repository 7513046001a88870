#pragma once

#include <optional>
#include <vector>

#include "levels/player.h"

namespace levels {

inline constexpr int tuningSeeds = 24;

struct Tuning {
    int shots = 0;  ///< As the level file states them.
    std::array<int, 3> stars{};
    double winRate = 0;
};

/// The outcomes of the bot's plays with more shots than any level gives, so that they show how many it needs.
std::vector<Outcome> playWithSpareShots(Player& player, int index, LevelFile file, int firstSeed, int seeds);

/// The shots with which these plays come nearest to the wanted win rate, and the stars that go with them.
Tuning tuningFor(int index, const std::vector<Outcome>& plays);

/// Tunes a composed board; nothing when it is over too soon, drags on, or is won by luck.
std::optional<Tuning> audition(int index, const LevelFile& file);

}  // namespace levels
