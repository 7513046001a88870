#pragma once

#include <array>
#include <vector>

#include "data/bubble_type.h"

inline constexpr int levelCount = 860;
inline constexpr int boardRows = 150;
inline constexpr int boardColumns = 12;

/// Which of the seven level tools a level offers: header values 12 to 18.
struct ToolOffers {
    bool colourBubble = false;
    bool superSight = false;
    bool superSwap = false;
    bool bird = false;
    bool badBoon = false;
    bool death = false;
    bool darkPowers = false;

    bool operator==(const ToolOffers&) const = default;
};

/// The offers in header order.
inline constexpr std::array toolOfferFlags{&ToolOffers::colourBubble, &ToolOffers::superSight, &ToolOffers::superSwap,
                                           &ToolOffers::bird,         &ToolOffers::badBoon,    &ToolOffers::death,
                                           &ToolOffers::darkPowers};

/// How much of a lantern one burst of its colour fills; 0 keeps the lantern out of the level.
struct LanternRates {
    float red = 0;
    float blue = 0;
    float green = 0;
    float yellow = 0;

    /// The rate that bubbles of this kind charge; 0 for all but the four lantern colours.
    constexpr float of(BubbleType colour) const {
        switch (colour) {
            case BubbleType::red: return red;
            case BubbleType::blue: return blue;
            case BubbleType::green: return green;
            case BubbleType::yellow: return yellow;
            default: return 0;
        }
    }
    bool operator==(const LanternRates&) const = default;
};

struct LevelHeader {
    int shots = 0;  ///< Before the cut; play goes by `LevelSettings::shots`.
    std::array<int, 3> stars{};
    int pandas = 0;
    LanternRates bombFill;
    bool oddRowsShifted = false;  ///< The row parity; otherwise the even rows are shifted.
    ToolOffers offers;

    bool operator==(const LevelHeader&) const = default;
};

/// The shooter's colours for each of a level's first five plays.
using ShooterOrders = std::array<std::vector<BubbleType>, 5>;

/// What a level's settings file says.
struct LevelSettings {
    int shots = 0;
    std::array<int, 3> stars{};  ///< The scores for one, two and three stars.
    LanternRates bombFill;
    ShooterOrders orders;

    bool operator==(const LevelSettings&) const = default;
};

/// One cell of a level, in its three planes.
struct CellCodes {
    BubbleType code = BubbleType::none;
    BubbleType colour = BubbleType::none;  ///< The colour under a chain, whose piece is then the code.
    BubbleType decoration = BubbleType::none;

    bool operator==(const CellCodes&) const = default;
};

using LevelRow = std::array<CellCodes, boardColumns>;

struct Level {
    LevelHeader header;
    std::vector<LevelRow> rows;  ///< From the ceiling down to the last row that holds anything.

    bool operator==(const Level&) const = default;
};
