/*
 * Turns bin numbers, random draws and ball positions into the outcome of a ball drop, by table
 * lookups and range checks that keep no state.
 */
#include "shop/bonus/drop_rules.h"

#include <array>
#include <cstdlib>

BinPrize prizeOfBin(int bin) {
    using enum BinPrize;
    // Indexed by the distance from the middle bin: bins 2 and 6 both lie 2 away from bin 4 and pay
    // coins. A bin outside 0 to 8 makes at() throw.
    constexpr std::array fromTheMiddle{colourBubble, anyBooster, coins, storedLife, freeDrop};
    return fromTheMiddle.at(std::abs(bin - DropRules::shaft));
}

ShowBuyToolType boosterOfDraw(int draw) {
    using enum ShowBuyToolType;
    constexpr std::array boosters{colourBubble, superSight, superSwap,  bird,           badBoon,
                                  death,        darkPowers, deleteFive, sparklingBlast, fireball};
    return boosters[draw % boosters.size()];
}

std::optional<int> binAt(engine::Vec2 point) {
    // Bin 4 has no area here, because isInShaft detects the middle by board position instead.
    constexpr std::pair<int, engine::Vec2> corners[] = {{0, {154, 495}}, {1, {202, 432}}, {2, {249, 400}},
                                                        {3, {296, 385}}, {5, {392, 385}}, {6, {439, 400}},
                                                        {7, {486, 432}}, {8, {533, 495}}};
    for (const auto& [bin, corner] : corners) {
        if (engine::Rect{corner, {40, 40}}.contains(point)) return bin;
    }
    return std::nullopt;
}

bool isInShaft(engine::Vec2 point) {
    return point.x > 53 && point.x < 78 && point.y <= -395;
}

float shaftSeconds(float cupX, float previousCupX) {
    // A cup that has not moved since the previous position passes both direction tests, so only
    // its place decides.
    const bool comingFromLeft = cupX >= previousCupX && cupX > -20 && cupX < 46;
    const bool comingFromRight = cupX <= previousCupX && cupX >= 65 && cupX < 130;
    return comingFromLeft || comingFromRight ? 0.64f : 0.3f;
}
