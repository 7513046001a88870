#pragma once

#include "core/player/wallet.h"
#include "data/bubble_type.h"
#include "engine/base/geometry.h"

struct Hud;

/// The four colour lanterns at the sides of the play field, and the glow behind them.
class LanternRack {
public:
    explicit LanternRack(Hud&) {}

    /// A level play starts: empties and hides them.
    void reset() {}
    /// Those that the level offers bounce in.
    void enter() {}
    /// Moves their bars; every 0.01 s.
    void tick() {}
    /// Their idle motion, and the hint at one that can be bought.
    void tickSecond() {}
    /// Writes the captions in the player's language.
    void updateBird() {}
    /// Uses the lantern that the purchase dialog has sold.
    void use(ShowBuyToolType) {}

    // The board's notices, as `BoardHud` and `LeafletLayerInterface` describe them.
    void charge(BubbleType /*colour*/, bool /*dropped*/) {}
    void flySpark(BubbleType /*colour*/, engine::Vec2 /*from*/) {}
    void flyItem(BubbleType /*kind*/, engine::Vec2 /*from*/) {}
    void ByBgLight() {}
    void SharedDarkPowers() {}
    void initCollectWeighLantern() {}
};
