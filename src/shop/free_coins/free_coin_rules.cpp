/*
 * Works out the waiting times and payouts of the free coins from stored stamps, the clock and a
 * random draw.
 */
#include "shop/free_coins/free_coin_rules.h"

#include "core/clock.h"
#include "core/player/keys.h"
#include "core/server_time.h"

namespace {

constexpr int secondsPerDrop = 2 * secondsPerDay;
constexpr int lastGenerousTier = 8;

}  // namespace

int freeGiftSecondsLeft() {
    return Key::freeGiftStamp.get() + FreeCoinRules::giftSeconds - getAllRewrite();
}

int drawVideoCoins(engine::Random& random) {
    const int luck = random.below(100);
    // Of 100 draws, 0 to 69 pay 4 to 10 coins, 70 to 89 pay 10 to 20, and the last ten pay 10 to
    // 30.
    if (luck < 70) return 4 + random.below(7);
    return 10 + random.below(luck < 90 ? 11 : 21);
}

int unclaimedVideoCoins() {
    return Key::contentTier.get() > lastGenerousTier ? 6 : 8;
}

void startDropRefill() {
    if (Key::freeDrops.get() > 0 || Key::freeDropAccruing.get() || !serverTime().isReady()) return;
    saveTogether([] {
        Key::freeDropTime.set(serverTime().secondsOfYear());
        Key::freeDropAccruing.set(true);
    });
}

void refillFreeDrops() {
    if (!Key::freeDropAccruing.get() || !serverTime().isReady()) return;
    const int now = serverTime().secondsOfYear();
    if (now - Key::freeDropTime.get() < secondsPerDrop) return;
    saveTogether([now] {
        // Restarts the wait from now, so five days away bring one drop, not two.
        Key::freeDropTime.set(now);
        Key::freeDrops.add(1);
    });
}
