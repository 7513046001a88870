#pragma once

#include "level/level_ui.h"

struct Hud;

/// What the treasure box holds, as the level-start dialog stores it.
enum class LevelGift {
    random = -1,
    colourBubble,
    superSight,
    superSwap,
    lightning,
    extraBubbles,
    badBoon,
    darkPowers,
    death,
};

/// The treasure box that may wait at the start of a level play, until it is tapped.
class GiftBox {
public:
    explicit GiftBox(Hud& hud);

    void reset() { opened_ = false; }
    /// Brings the box, if the player is owed one.
    void FifthOpenGift();

private:
    /// The tap that opens it.
    void onBtnGetCinemaEurope();
    void fly(LevelGift gift);
    void apply(LevelGift gift);

    Hud& hud_;
    engine::Widget* panel_;
    engine::Rig* box_ = nullptr;
    LevelGift gift_ = LevelGift::colourBubble;
    bool opened_ = false;
};
