#pragma once

#include <vector>

#include "board/rules/field.h"

namespace levels {

/// What a player can see of a board: the rows below `highestSeen`, less what a fog hides. The first row beyond stands
/// in for the ceiling.
Field seenPartOf(const Field& field, float highestSeen);

struct Aim {
    float degrees = 0;  ///< From straight up, to the right.
    double worth = 0;
};

/// The widest angle at which the shooter fires.
inline constexpr float widestAim = 63;

/// A tap here swaps the loaded bubble for the waiting one.
inline constexpr engine::Vec2 waitingBubble{544, 242};

/// Weighs every angle for one turn.
class Aimer {
public:
    explicit Aimer(Field seen);

    /// The best shot with a bubble of this colour, or a lantern shot, for a hand that is not quite steady.
    Aim best(BubbleType shot) const;

private:
    /// From 0 to 1: how much a bubble in this cell stands between the launcher and a panda.
    double inTheWay(Cell cell) const;
    double worthOfLanding(Cell cell, BubbleType shot) const;
    double worthOfBlast(Cell cell, BubbleType lantern) const;
    double worthOfRemoving(Field field, const std::vector<Cell>& cells) const;

    Field field_;
    std::vector<engine::Vec2> pandas_;
    std::vector<Cell> landings_;  ///< One for each angle, from left to right.
};

engine::Vec2 directionOf(float degrees);

}  // namespace levels
