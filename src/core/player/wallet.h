#pragma once

/// A kind of booster, as the shops number them.
enum class ShowBuyToolType {
    colourBubble = 0,
    superSight = 1,
    superSwap = 2,
    badBoon = 3,
    death = 4,
    bird = 5,
    redLantern = 6,
    greenLantern = 7,
    yellowLantern = 8,
    blueLantern = 9,
    addTenShots = 10,
    darkPowers = 11,
    deleteFive = 12,
    sparklingBlast = 13,
    fireball = 14,
    addBubbles = 15,  ///< Chosen before a level.
    lightning = 16,   ///< Chosen before a level.
};

/// The offers of the lives shop.
enum class BuyLivesType { refill = 0, raiseMaximum = 1, unlimitedDay = 2 };

inline constexpr int maxCoins = 999'999'999;

/// Adds to the player's coins, or takes from them, up to `maxCoins`; returns the new total.
int addCoins(int amount);
/// Takes the price if the player has that much.
[[nodiscard]] bool spendCoins(int price);

/// How many the player holds; lanterns and extra shots are never held.
int boosterStock(ShowBuyToolType kind);
/// A negative count uses some up.
void addBoosters(ShowBuyToolType kind, int count);
