/*
 * Lists the purchase ids and the contents of coin packs and bundles. The ranges include both ends,
 * and the purchase processor subtracts the first id of a range to index the tables below, so ids
 * and tables have to change together.
 */
#pragma once

#include <array>

#include "core/player/wallet.h"

/// The ids by which the Java side reports purchases. From 15 on they are also the ids of the packs.
struct StoreItem {
    // Six ids for the six entries of coinPackCoins; a longer range would index past the end of the
    // table.
    static constexpr int firstCoinPack = 1, lastCoinPack = 6;
    static constexpr int firstBundle = 7, lastBundle = 11;
    static constexpr int starterPack = 12;
    static constexpr int firstPurchase = 13;
    static constexpr int piggyBank = 14;
    static constexpr int holidayGift = 15;
    static constexpr int specialOffer = 16;
    static constexpr int firstOfferBundle = 17, secondOfferBundle = 18;
    static constexpr int firstOffer = 19, lastOffer = 21;
    static constexpr int giftPack = 22;
    static constexpr int firstExtraCoins = 23, lastExtraCoins = 25;
    static constexpr int dailyDelivery = 26, premiumDelivery = 27;
    static constexpr int removeAds = 28;
    static constexpr int firstTimedPack = 29, lastTimedPack = 33;
    static constexpr int smallPack = 34;
    static constexpr int sweetGift = 35;
};

// In the order of the ids: id 1 brings 150 coins and id 6 brings 10000.
inline constexpr std::array coinPackCoins{150, 500, 1000, 2500, 5000, 10000};
inline constexpr int firstPurchaseCoins = 125;

// eachBooster counts for every kind in bundleBoosters, so bundle 5 holds 5000 coins and 8 times 6,
// that is 48, boosters.
struct Bundle {
    int coins;
    int eachBooster;
};

/// Bundles 1 to 5, which are packs 0 to 4.
inline constexpr std::array<Bundle, 5> bundles{{{200, 1}, {600, 1}, {1000, 3}, {2500, 5}, {5000, 8}}};
inline constexpr std::array bundleBoosters{ShowBuyToolType::colourBubble, ShowBuyToolType::badBoon,
                                           ShowBuyToolType::superSwap,    ShowBuyToolType::bird,
                                           ShowBuyToolType::death,        ShowBuyToolType::superSight};
