/*
 * Reads and changes the saved coins and booster counts. Both booster functions look up their key
 * through one mapping, so a kind without a key, such as a lantern, has a stock of zero and ignores
 * additions.
 */
#include "core/player/wallet.h"

#include <algorithm>

#include "core/player/keys.h"

namespace {

const IntKey* stockKey(ShowBuyToolType kind) {
    using enum ShowBuyToolType;
    switch (kind) {
        case colourBubble: return &Key::colourBubbles;
        case superSight: return &Key::superSights;
        case superSwap: return &Key::superSwaps;
        case badBoon: return &Key::badBoons;
        case death: return &Key::deaths;
        case bird: return &Key::birds;
        case darkPowers: return &Key::darkPowers;
        case deleteFive: return &Key::deleteFives;
        case sparklingBlast: return &Key::sparklingBlasts;
        case fireball: return &Key::fireballs;
        case addBubbles: return &Key::addBubbles;
        case lightning: return &Key::lightnings;
        default: return nullptr;
    }
}

}  // namespace

int addCoins(int amount) {
    // The 0LL makes the sum a long long, so it cannot overflow int before it is capped:
    // 999,999,000 plus 5,000 ends at 999,999,999.
    const int total = std::min(saturated(0LL + Key::coins.get() + amount), maxCoins);
    Key::coins.set(total);
    return total;
}

bool spendCoins(int price) {
    // A refused price leaves the coins untouched; a price equal to the balance is accepted and
    // leaves zero.
    if (Key::coins.get() < price) return false;
    Key::coins.add(-price);
    return true;
}

int boosterStock(ShowBuyToolType kind) {
    const IntKey* key = stockKey(kind);
    return key ? key->get() : 0;
}

void addBoosters(ShowBuyToolType kind, int count) {
    if (const IntKey* key = stockKey(kind)) key->add(count);
}
