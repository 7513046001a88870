#pragma once

#include <optional>
#include <vector>

#include "core/game_state.h"
#include "core/host_scene.h"
#include "core/player/lives.h"

// What purchases add to the save. Nothing here touches a node; `scene` matters only to the rules for lives.

/// What a coin grant has brought, for the success banner.
struct CoinReceipt {
    int coins = 0;
    int colourBubbles = 0;
    int lives = 0;
    bool unlimitedLives = false;
    /// A payout switched the piggy bank off.
    bool piggyRested = false;
};

/// Credits the coins and all that comes with them; for the piggy bank it also empties the bank.
CoinReceipt creditCoins(const CoinGrant& grant, GameType scene);

/// The contents of a pack.
struct Pack {
    int coins = 0;
    int lives = 0;
    std::vector<ShowBuyToolType> boosters{};
    int eachBooster = 0;
    LivesMode unlimitedLives = LivesMode::normal;
    int freeBoosterPeriod = 0;  ///< Its type, 1 to 5; 0 for none.
};

/// The pack id that stands for the bundle whose number is in the save. Unlike packs 0 to 4, it is yet to be granted.
inline constexpr int savedBundlePack = 108;

/// Nothing for an unknown id.
std::optional<Pack> packContents(int packId);

/// Grants a pack, unless it is one of the bundles 0 to 4, which the purchase processor has granted already.
void grantPack(int packId, GameType scene);

/// Whether the extra-coins offer follows this pack.
bool leadsToExtraCoins(int packId);
