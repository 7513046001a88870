#pragma once

#include <vector>

#include "level/hud/lanterns/lantern.h"

struct Hud;

/// The four colour lanterns at the sides of the play field, and the glow behind them.
class LanternRack {
public:
    explicit LanternRack(Hud& hud);

    /// Null for anything but red, green, yellow and blue.
    Lantern* find(BubbleType colour);
    /// Whether no lantern's pointer waits for a tap.
    bool checkModifierRoosterLastUsed() const;

    /// A level play starts: empties and hides them, and sets the level's lesson up.
    void reset();
    /// Those that the level offers bounce in.
    void enter();
    /// Moves their bars; every 0.01 s.
    void tick();
    /// Their idle motion, and the hint at one that can be bought.
    void tickSecond();
    /// Writes the captions in the player's language.
    void updateBird();
    /// Uses the lantern that the purchase dialog has sold.
    void use(ShowBuyToolType sold);

    // The board's notices, as `BoardHud` and `LeafletLayerInterface` describe them.
    void charge(BubbleType colour, bool dropped);
    void flySpark(BubbleType colour, engine::Vec2 from);
    void flyItem(BubbleType kind, engine::Vec2 from);
    void ByBgLight();
    void SharedDarkPowers();
    void initCollectWeighLantern();
    /// Turns the glow on.
    void showSureLight();

private:
    bool isOffered(const Lantern& lantern) const;
    void setUpLesson();
    void tap(Lantern& lantern);
    void tapInLesson(Lantern& lantern);
    void offerForCoins(Lantern& lantern);
    /// The lantern's pointer has had its tap; the last one closes the tip. True if it did.
    bool endTip(Lantern& lantern);
    /// The same for the blue lantern, which also takes its pointer away.
    void endBlueTip(Lantern& lantern);
    /// The lantern's light flies to the launcher.
    void MrsSwingLanternAni(Lantern& lantern);

    Hud& hud_;
    std::vector<Lantern> lanterns_;
    engine::Node* lanternGlow_;
    int hintSeconds_ = 0;
};
