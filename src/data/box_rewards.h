#pragma once

/// What a star box can hold.
enum class BoxPrize {
    coins = 1,
    superSight,
    superSwap,
    colourBubble,
    badBoon,
    death,
    bird,
    darkPowers,
    life,
    freeDrop
};

/// The contents of a star box: one prize between two heaps of coins.
struct BoxReward {
    BoxPrize prize;
    int firstCoins;
    int secondCoins;
};

/// The reward of the player's star box number `box`, from 0. The last one repeats for ever.
const BoxReward& boxReward(int box);
