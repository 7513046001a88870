/*
 * Collects distinct plain colours, from a level's codes or from the bubbles on the board, through
 * one shared filter that keeps the order in which they are met.
 */
#include "board/rules/level_colours.h"

#include <algorithm>

namespace {

void note(Colours& colours, BubbleType kind) {
    if (isPlainColour(kind) && !std::ranges::count(colours, kind)) colours.push_back(kind);
}

}  // namespace

Colours coloursOfLevel(const Level& level) {
    Colours colours;
    for (const LevelRow& row : level.rows)
        for (const CellCodes& cell : row) note(colours, cell.code);
    return colours.empty() ? Colours{BubbleType::blue} : colours;
}

Colours coloursOnField(const Field& field) {
    Colours colours;
    // Only the kind counts; a bubble's subtype adds no colour.
    for (const Cell cell : field.occupied()) note(colours, field.at(cell).kind);
    return colours.empty() ? Colours{BubbleType::red} : colours;
}
