/*
 * Holds the farm's costs and orders as constant tables. A build finds its line by stage, then its
 * need by step or by its place in the line.
 */
#include "data/farm_tables.h"

#include <algorithm>

namespace {

/// A production line's needs: one for each building or, for flowers, for each step of every building.
struct LineNeeds {
    int firstStage;
    bool byStep;
    // Places left out are 0, and `at` accepts them; it throws from index 6 on.
    std::array<int, 6> needs;
};
// Must stay sorted by `firstStage` and start at 0, as the search below relies on both.
constexpr std::array<LineNeeds, 6> lines{{
    {0, false, {7000, 12000, 14000, 20000}},
    {4, true, {5000, 7000, 9000, 11000, 13000, 20000}},
    {9, false, {20000, 22000, 24000, 28000, 30000}},
    {14, true, {12000, 14000, 16000, 16000, 21000, 30000}},
    {19, false, {30000, 32000, 36000, 38000}},
    {23, false, {7000}},  // The farm is finished, but the bar on its tab goes on filling.
}};

constexpr std::array<FarmOrder, farmOrderRows> orders{{
    {{0, 2, 0, 0}, 30, 25}, {{0, 3, 0, 0}, 12, 20}, {{0, 5, 0, 0}, 20, 20},  {{2, 3, 0, 0}, 20, 16},
    {{0, 6, 0, 0}, 17, 23}, {{0, 7, 0, 0}, 23, 30}, {{3, 3, 0, 0}, 19, 18},  {{0, 5, 0, 0}, 13, 15},
    {{0, 6, 0, 0}, 21, 25}, {{2, 5, 0, 0}, 20, 28}, {{5, 0, 0, 0}, 15, 21},  {{0, 4, 0, 0}, 19, 30},
    {{3, 3, 0, 0}, 15, 21}, {{0, 8, 0, 0}, 20, 17}, {{4, 3, 0, 0}, 23, 19},  {{7, 0, 0, 0}, 17, 23},
    {{2, 8, 0, 0}, 22, 19}, {{0, 0, 2, 0}, 15, 27}, {{2, 0, 5, 0}, 18, 25},  {{0, 4, 3, 0}, 19, 24},
    {{3, 5, 5, 0}, 23, 21}, {{2, 2, 6, 0}, 15, 19}, {{5, 5, 5, 0}, 21, 18},  {{6, 7, 5, 0}, 28, 22},
    {{0, 0, 0, 2}, 21, 29}, {{0, 2, 5, 3}, 22, 17}, {{6, 0, 0, 2}, 19, 18},  {{3, 6, 0, 3}, 27, 25},
    {{4, 2, 5, 3}, 23, 27}, {{6, 6, 6, 2}, 16, 19}, {{8, 10, 0, 0}, 30, 25}, {{7, 7, 0, 0}, 12, 20},
    {{2, 9, 3, 0}, 20, 20}, {{7, 5, 2, 4}, 20, 16}, {{2, 6, 3, 3}, 17, 23},  {{8, 7, 4, 0}, 23, 30},
    {{5, 8, 9, 2}, 19, 18}, {{7, 9, 5, 8}, 13, 15}, {{8, 7, 6, 9}, 21, 25},
}};

}  // namespace

int experienceNeeded(int stage, int step) {
    // Takes the last line that starts at or before `stage`. Stage 10 gives the line from 9 and
    // index 1, so 22000; stage 5 with step 2 gives the line from 4, so 9000. The stage must not be
    // negative, as no line comes before the first.
    const LineNeeds& line = *std::prev(std::ranges::upper_bound(lines, stage, {}, &LineNeeds::firstStage));
    return line.needs.at(static_cast<std::size_t>(line.byStep ? step : stage - line.firstStage));
}

// Throws `std::out_of_range` unless `row` is 0 to 38; a negative one turns huge in the cast.
const FarmOrder& farmOrderRow(int row) {
    return orders.at(static_cast<std::size_t>(row));
}
