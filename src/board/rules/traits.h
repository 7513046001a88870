#pragma once

#include "data/bubble_type.h"

/// What the rules need to know of a bubble.
struct Piece {
    BubbleType kind = BubbleType::none;
    BubbleType sub = BubbleType::none;

    bool operator==(const Piece&) const = default;
};

/// The one thing about a bubble that decides what a burst, a blast, an elf or a tool does to it. The kind speaks before
/// the subtype. A panda, an elf, a switch and the like are `plain` here: they burst with their bubble.
enum class Role {
    plain,
    // By kind.
    lantern,
    glass,
    starWall,
    swallower,
    diamond,
    skull,
    cloud,
    darkGreen,
    giftBag,
    fog,
    cannon,
    laser,
    leaf,
    counter,
    // By subtype.
    badCover,
    goodCover,
    item,
    key,
    link,
    stone,
    grass,  ///< Or a sprout.
};

/// A bubble has a trait when its kind or its subtype has it.
enum class Trait : unsigned {
    unmatchable = 1U << 0,      ///< The same-colour fill does not enter it.
    blastImmune = 1U << 1,      ///< Lanterns and tools pass it by.
    unbreakable = 1U << 2,      ///< Only the fireball makes it pop.
    reactsToLanding = 1U << 3,  ///< A shot that lands beside it sets something off.
    refusesGrass = 1U << 4,
    refusesElves = 1U << 5,
    prized = 1U << 6,        ///< Worth 50 points, which no combo multiplies.
    prizedFallen = 1U << 7,  ///< Worth 50 points when it falls.
    vanishes = 1U << 8,      ///< Bursts in particles alone, without the pop.
};

Role roleOf(Piece piece);
bool hasTrait(Piece piece, Trait trait);

bool isPlainColour(BubbleType kind);
/// The level codes that stand for a random colour per cell; a bubble that has such a number as its kind is
/// blast-immune.
bool isRandomCode(BubbleType code);
/// The three of those that also bring elves into the level.
bool isElfCode(BubbleType code);
