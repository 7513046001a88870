#pragma once

#include <array>

/// One scale of numbers for what a bubble is (its kind), what lies over it (its subtype) and the codes of the levels.
enum class BubbleType : int {
    none = 0,

    // Kinds.
    blue = 1,
    red = 2,
    yellow = 3,
    green = 4,
    purple = 70,
    cyan = 71,
    redLantern = 6,
    blueLantern = 7,
    greenLantern = 8,
    yellowLantern = 9,
    glass = 10,      ///< What the once-per-level tools make of their targets.
    starWall = 11,   ///< Inert; only a drop or the fireball removes it.
    swallower = 12,  ///< Eats a shot that lands beside it.
    diamond = 13,    ///< Takes the colour of a burst beside it.
    skull = 14,      ///< Hitting it loses the level.
    cloud = 64,      ///< Holds up whatever touches it.
    darkGreen = 65,  ///< Hitting it drains the lanterns.
    firstGiftBag = 66,
    lastGiftBag = 69,
    wideFog = 73,  ///< Hides two rings every other turn.
    wideFogLifted = 74,
    fog = 77,  ///< Hides one ring every other turn.
    fogLifted = 78,
    firstCannon = 79,
    lastCannon = 84,
    armedLaser = 85,
    idleLaser = 86,
    floorBubble = 88,  ///< Carries a rescued panda to its seat.
    colourShot = 105,
    redShot = 106,
    greenShot = 107,
    yellowShot = 108,
    blueShot = 109,
    leaf = 116,
    firstCounter = 125,  ///< Starts at 9; each further kind at one less.
    lastCounter = 130,

    // Subtypes.
    badCover = 15,   ///< Costs two shots.
    goodCover = 16,  ///< Gives two shots.
    elf = 42,
    panda = 52,
    item = 63,  ///< Fills the lantern of its colour.
    closedSwitch = 87,
    openSwitch = 88,
    grass = 89,
    sprout = 891,
    stone = 124,
    solid = 131,  ///< A phasing bubble, while shots hit it.
    ghost = 132,  ///< A phasing bubble, while shots pass through it.
    dice = 133,
    floater = 134,  ///< Holds up whatever touches it, unless all of that are floaters.

    // Subtypes of chains, which run along a row, falling (\) or rising (/). Bursting a key frees its line's links.
    rowLink = 17,
    fallingLink = 18,
    risingLink = 19,
    rowLinkLeft = 36,
    fallingLinkLeft = 37,
    risingLinkLeft = 38,
    rowLinkRight = 39,
    fallingLinkRight = 40,
    risingLinkRight = 41,
    rowKey = 20,
    fallingKey = 21,
    risingKey = 22,
    keyRight = 45,
    keyDownRight = 46,
    keyUpRight = 47,
    keyLeft = 48,
    keyUpLeft = 49,
    keyDownLeft = 50,

    // Codes that only levels use.
    questionMark = 27,
    randomColour = 51,
};

constexpr int number(BubbleType type) {
    return static_cast<int>(type);
}

inline constexpr std::array plainColours{BubbleType::blue,  BubbleType::red,    BubbleType::yellow,
                                         BubbleType::green, BubbleType::purple, BubbleType::cyan};
