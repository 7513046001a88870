#pragma once

#include "engine/base/random.h"

struct FreeCoinRules {
    static constexpr int giftCoins = 10;
    static constexpr int giftSeconds = 300;
    /// The first row's limit is daily; the second row's is for good.
    static constexpr int videosPerRow = 20;
    /// The first row's video of each day that brings a colour bubble in place of coins.
    static constexpr int bonusVideo = 5;
};

/// Until the free gift is ready; 0 or less once it is.
int freeGiftSecondsLeft();

/// The coins that show in the gift jar: one more every half minute, and all of them when the gift is ready. A jar
/// just emptied stands at −1, below the 0 it reaches half a minute later.
constexpr int jarLevel(int secondsLeft) {
    if (secondsLeft <= 0) return FreeCoinRules::giftCoins;
    const int level = FreeCoinRules::giftCoins - 1 - secondsLeft / 30;
    return level > -1 ? level : -1;
}

/// What a row's video pays: 4 to 30 coins, mostly few.
int drawVideoCoins(engine::Random& random);
/// What a video pays that no feature has asked for.
int unclaimedVideoCoins();

/// Once the free drops are used up, they begin to come back. Both need the server's time.
void startDropRefill();
/// Adds the free drop that is due every two days, at most one.
void refillFreeDrops();
