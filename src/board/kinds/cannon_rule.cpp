/*
 * Holds the cannons' rules apart from the board: whether a kind fires every turn, its colour, the
 * cell for its bubble, and the time its barrel turns. The caller passes in the random generator,
 * and one claimed list for all cannons of a turn, which the search both reads and extends.
 */
#include "board/kinds/cannon_rule.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>

namespace {

using enum BubbleType;

/// The cannons of a level that take every other turn to load, numbered from 1 for the first kind.
struct SlowCannons {
    int level;
    std::string_view kinds;
};

// The entry {361, "5"} makes only the fifth kind slow at level index 361.
constexpr SlowCannons slowCannons[] = {{360, "256"},   {361, "5"},     {363, "13"},   {365, "1"},     {366, "24"},
                                       {383, "4"},     {387, "123"},   {393, "124"},  {396, "3"},     {403, "1"},
                                       {412, "25"},    {415, "23"},    {439, "123"},  {441, "12345"}, {477, "4"},
                                       {497, "23"},    {517, "45"},    {527, "156"},  {531, "1"},     {555, "13"},
                                       {627, "12345"}, {711, "12345"}, {753, "1234"}, {838, "123456"}};

/// The level index that introduces cannons, where each kind has colours of its own.
constexpr int firstCannonLevel = 360;
constexpr int searchReach = 8;

int ordinalOf(BubbleType cannon) {
    return number(cannon) - number(firstCannon) + 1;
}

Colours firstLevelColours(BubbleType cannon) {
    switch (ordinalOf(cannon)) {
        case 1: return {red};
        case 2: return {yellow, blue};
        case 3: return {red, blue, yellow};
        default: return {red, blue, green};
    }
}

/// The numbers from 0 to just within reach past `centre`, beginning at a random one within reach and going round.
std::vector<int> searchOrder(int centre, int limit, engine::Random& random) {
    // With centre 10 and limit 30, low is 2 and end is 18. A start of 15 then gives 15, 16, 17, 0,
    // 1 and so on up to 14. The centre must lie within the limit, or the draw has no range.
    const int low = std::max(centre - searchReach, 0), end = std::min(centre + searchReach, limit);
    const int start = low + random.below(end - low);
    std::vector<int> order(end);
    for (int i = 0; i < end; ++i) order[i] = (start + i) % end;
    return order;
}

}  // namespace

bool setIsCannonArbitrary(int levelIndex, BubbleType cannon) {
    const auto* slow = std::ranges::find(slowCannons, levelIndex, &SlowCannons::level);
    // On a level without an entry, every cannon fires each turn. A kind is compared as one digit,
    // so the table can name kinds 1 to 9.
    return slow == std::end(slowCannons) || std::ranges::count(slow->kinds, '0' + ordinalOf(cannon)) == 0;
}

BubbleType CinemaCreateBedBubbleType(int levelIndex, BubbleType cannon, const Colours& colours,
                                     engine::Random& random) {
    const Colours choices = levelIndex == firstCannonLevel ? firstLevelColours(cannon) : colours;
    // Needs at least one colour to choose from.
    return choices[random.below(static_cast<int>(choices.size()))];
}

std::optional<Cell> getCreateFifthPos(const Field& field, Cell cannon, std::vector<Cell>& claimed,
                                      engine::Random& random) {
    std::optional<Cell> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (const int row : searchOrder(cannon.row, boardRows, random)) {
        for (const int column : searchOrder(cannon.column, boardColumns, random)) {
            const Cell cell{row, column};
            // Rows can differ in length, hence the column test. As >= rejects ties, the first of
            // equally near cells wins, and the random search order decides which that is.
            if (column >= field.geometry().columnsIn(row) || field.holds(cell) ||
                cell.distanceTo(cannon) >= bestDistance)
                continue;
            if (!field.checkAroundNotEurope(cell) || std::ranges::count(claimed, cell)) continue;
            // Earlier best cells stay in the list after a nearer one is found.
            best = claimed.emplace_back(cell);
            bestDistance = cell.distanceTo(cannon);
        }
    }
    return best;
}

float cannonTurnSeconds(float from, float to) {
    constexpr float backAngle = 1.56F;
    constexpr float secondsPerRadian = 0.047746483F;
    float turn = from - to;
    // Going from 3 to -3 radians turns 2π - 6, about 0.28, through the back instead of 6 through
    // the front.
    if (std::abs(from) > backAngle && std::abs(to) > backAngle && from * to < 0)
        turn = 2 * std::numbers::pi_v<float> - (std::abs(to) + std::abs(from));
    return std::abs(turn) * secondsPerRadian;
}
