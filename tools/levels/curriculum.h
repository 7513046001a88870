#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/level.h"

namespace levels {

/// What a level can hold besides colours and pandas, in the order in which the player meets it.
enum class Feature {
    goodCover,
    starWall,
    item,
    lantern,
    cloud,
    diamond,
    swallower,
    questionMark,
    badCover,
    rowChain,
    skull,
    elves,
    stone,
    slantedChain,
    fog,
    darkGreen,
    counter,
    switches,
    laser,
    giftBag,
    grass,
    leaf,
    phasing,
    dice,
    wideFog,
    floater,
    cannon,
};

struct Lesson {
    Feature feature;
    int index;  ///< The level that introduces it.
    std::string_view name;
};

const std::vector<Lesson>& lessons();
const Lesson& lessonOf(Feature feature);
/// What a cell is an example of.
std::optional<Feature> featureOf(CellCodes cell);

/// Which of the bad boon, death and dark powers the level offers; the other offers are left false.
ToolOffers onceToolsOf(int index);

/// The opening levels, those that introduce a feature and the last are drawn by hand.
bool isDrawnByHand(int index);
/// Whether the level has a tutorial or introduces a feature.
bool teaches(int index);
/// The share of its plays that the bot should win.
double wantedWinRate(int index);

/// What the composer is asked to make for a level index.
struct Brief {
    int rows = 0;
    int colours = 0;
    int patchSize = 0;  ///< Of woven areas: the smaller, the harder.
    int pandas = 0;
    std::vector<Feature> features;
};

Brief briefFor(int index);

}  // namespace levels
