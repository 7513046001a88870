/*
 * Looks up what a star box holds in a constant table. A box's number is its place in the table,
 * five to a line: box 0 holds a `colourBubble` between 12 and 11 coins, and box 5, first on the
 * second line, a `freeDrop` between 13 and 20. An entry put in or taken out in the middle
 * therefore shifts every later box. The size is fixed at 150, so a missing entry would be filled
 * with zeros, and 0 is no `BoxPrize`, whose values start at 1. No entry has `coins` as its prize.
 */
#include "data/box_rewards.h"

#include <algorithm>
#include <array>

namespace {

using enum BoxPrize;

// clang-format off
constexpr std::array<BoxReward, 150> rewards{{
    {colourBubble, 12, 11}, {superSwap, 12, 12}, {freeDrop, 11, 15}, {badBoon, 9, 13}, {darkPowers, 15, 16},
    {freeDrop, 13, 20}, {superSwap, 17, 17}, {badBoon, 13, 16}, {freeDrop, 28, 31}, {death, 12, 17},
    {darkPowers, 15, 12}, {freeDrop, 13, 15}, {darkPowers, 16, 12}, {superSwap, 18, 19}, {freeDrop, 22, 27},
    {colourBubble, 13, 15}, {bird, 16, 12}, {freeDrop, 11, 16}, {superSwap, 20, 18}, {superSight, 10, 7},
    {freeDrop, 18, 11}, {badBoon, 16, 13}, {death, 8, 9}, {freeDrop, 10, 8}, {superSwap, 10, 10},
    {bird, 14, 16}, {freeDrop, 8, 8}, {death, 16, 18}, {superSwap, 12, 8}, {freeDrop, 10, 16},
    {badBoon, 10, 16}, {superSwap, 16, 13}, {freeDrop, 12, 16}, {superSwap, 11, 12}, {colourBubble, 13, 16},
    {freeDrop, 8, 18}, {death, 16, 10}, {bird, 8, 19}, {freeDrop, 11, 27}, {superSwap, 16, 18},
    {badBoon, 8, 9}, {freeDrop, 7, 9}, {darkPowers, 18, 16}, {bird, 9, 13}, {freeDrop, 15, 6},
    {colourBubble, 13, 10}, {superSwap, 17, 7}, {freeDrop, 13, 16}, {bird, 8, 11}, {death, 9, 17},
    {freeDrop, 15, 12}, {life, 13, 15}, {darkPowers, 16, 12}, {freeDrop, 8, 9}, {life, 12, 17},
    {colourBubble, 13, 15}, {freeDrop, 16, 12}, {colourBubble, 11, 16}, {superSwap, 20, 18}, {freeDrop, 10, 7},
    {superSwap, 18, 18}, {badBoon, 16, 18}, {freeDrop, 8, 9}, {colourBubble, 10, 8}, {superSwap, 10, 10},
    {freeDrop, 14, 16}, {bird, 8, 8}, {death, 16, 18}, {freeDrop, 12, 8}, {badBoon, 20, 16},
    {badBoon, 10, 6}, {freeDrop, 16, 13}, {life, 12, 16}, {superSwap, 11, 16}, {freeDrop, 13, 16},
    {badBoon, 8, 8}, {death, 16, 10}, {freeDrop, 8, 9}, {darkPowers, 11, 7}, {superSwap, 16, 18},
    {freeDrop, 16, 18}, {superSwap, 16, 18}, {life, 16, 18}, {freeDrop, 16, 18}, {colourBubble, 16, 18},
    {bird, 16, 18}, {freeDrop, 16, 18}, {badBoon, 16, 18}, {death, 16, 18}, {freeDrop, 16, 18},
    {bird, 16, 18}, {badBoon, 16, 18}, {freeDrop, 16, 18}, {bird, 16, 18}, {superSwap, 16, 18},
    {freeDrop, 16, 18}, {colourBubble, 16, 18}, {bird, 16, 18}, {freeDrop, 16, 18}, {death, 16, 18},
    {life, 7, 9}, {freeDrop, 18, 16}, {bird, 9, 13}, {darkPowers, 15, 6}, {freeDrop, 13, 10},
    {superSwap, 17, 7}, {badBoon, 13, 26}, {freeDrop, 8, 11}, {death, 9, 17}, {darkPowers, 15, 12},
    {freeDrop, 13, 15}, {darkPowers, 16, 12}, {superSwap, 6, 9}, {freeDrop, 8, 9}, {life, 12, 17},
    {colourBubble, 13, 15}, {bird, 16, 12}, {freeDrop, 11, 16}, {superSwap, 20, 18}, {colourBubble, 10, 7},
    {freeDrop, 10, 6}, {superSwap, 16, 13}, {bird, 12, 16}, {freeDrop, 11, 16}, {colourBubble, 13, 16},
    {badBoon, 8, 8}, {freeDrop, 16, 10}, {bird, 8, 9}, {darkPowers, 11, 7}, {freeDrop, 16, 18},
    {death, 16, 18}, {badBoon, 16, 18}, {freeDrop, 16, 18}, {superSwap, 16, 18}, {colourBubble, 16, 18},
    {freeDrop, 16, 18}, {badBoon, 16, 18}, {colourBubble, 16, 18}, {freeDrop, 16, 18}, {superSwap, 16, 18},
    {badBoon, 10, 16}, {freeDrop, 16, 13}, {life, 12, 16}, {superSwap, 11, 12}, {freeDrop, 13, 16},
    {badBoon, 8, 18}, {death, 16, 10}, {freeDrop, 8, 19}, {darkPowers, 11, 27}, {superSwap, 16, 18},
}};
// clang-format on

}  // namespace

// Limits the number to 0 to 149 before the lookup, so `at` can't throw: box -3 gives the first
// entry, and box 150 or 1000 the last, a `superSwap` between 16 and 18 coins. The clamp works on
// ints, since a negative number cast to `size_t` first would turn huge and give the last entry
// instead. The reference points into the constant table, so it stays valid while the program runs.
const BoxReward& boxReward(int box) {
    return rewards.at(static_cast<std::size_t>(std::clamp(box, 0, static_cast<int>(rewards.size()) - 1)));
}
