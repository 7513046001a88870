/*
 * Fills a save with random progress and belongings, and checks that a save holds no negative
 * amounts. Both functions go through the same tables of keys, so a key added to `stocks` or
 * `hoards` is filled as well as checked. The `products` are only checked.
 */
#include "monkey/saves.h"

#include <algorithm>
#include <array>

#include "core/format.h"
#include "core/player/keys.h"
#include "data/level.h"
#include "monkey/chance.h"
#include "monkey/fault.h"

namespace monkey {
namespace {

constexpr std::array stocks{Key::colourBubbles,   Key::superSights, Key::superSwaps, Key::lightnings,  Key::badBoons,
                            Key::deaths,          Key::darkPowers,  Key::addBubbles, Key::birds,       Key::deleteFives,
                            Key::sparklingBlasts, Key::fireballs,   Key::lives,      Key::storedLives, Key::freeDrops};
constexpr std::array hoards{Key::coins, Key::piggyGold, Key::wardrobePandas, Key::unbankedSeeds, Key::boxStars};
constexpr std::array products{Key::line0Products, Key::line1Products, Key::line2Products, Key::line4Products};

/// Most features open in the first levels.
constexpr int earlyLevels = 70;
constexpr int largestStock = 5;
// Each hoard draws its own limit and then a number below it: 1 always gives 0, while 300 gives 0
// to 299.
constexpr std::array hoardLimits{1, 30, 300, 20'000};

void checkNotNegative(const IntKey& key) {
    if (key.get() < 0) throw Fault(fillIn("the save holds %d under %s", key.get(), key.name));
}

}  // namespace

void advanceSave(engine::Random& random) {
    // One save in twelve stands at the last level; half of the others stay below level 70. Levels
    // count from 0, so at level 3 the levels 0 to 2 get stars.
    const int level = oneIn(random, 12) ? levelCount - 1 : random.below(oneIn(random, 2) ? earlyLevels : levelCount);
    saveTogether([&] {
        Key::currentLevel.set(level);
        Key::highestLevel.set(level);
        for (int passed = 0; passed < level; ++passed) Key::levelStars(passed).set(1 + random.below(3));
        for (const IntKey& stock : stocks) stock.set(random.below(largestStock + 1));
        for (const IntKey& hoard : hoards) hoard.set(random.below(anyOf(random, hoardLimits)));
    });
}

void checkHoldings() {
    std::ranges::for_each(stocks, checkNotNegative);
    std::ranges::for_each(hoards, checkNotNegative);
    std::ranges::for_each(products, checkNotNegative);
}

}  // namespace monkey
