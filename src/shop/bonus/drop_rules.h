#pragma once

#include <optional>

#include "core/player/wallet.h"
#include "engine/base/geometry.h"

struct DropRules {
    static constexpr int price = 35;
    static constexpr int coinPrize = 28;
    /// Shown on the machine, and never paid.
    static constexpr int jackpot = 10000;
    /// The bins are 0 to 8; the middle one is a shaft.
    static constexpr int bins = 9, shaft = 4;
};

enum class BinPrize { freeDrop, storedLife, coins, anyBooster, colourBubble };

BinPrize prizeOfBin(int bin);
/// The booster of a bin that pays any, for a random number.
ShowBuyToolType boosterOfDraw(int draw);

/// The side bin whose prize area holds this point of the scene.
std::optional<int> binAt(engine::Vec2 point);
/// Whether a ball at this point of the board has entered the shaft.
bool isInShaft(engine::Vec2 point);
/// How long the ball takes down the shaft: longer when the cup is about to pass, so that it just misses.
float shaftSeconds(float cupX, float previousCupX);
