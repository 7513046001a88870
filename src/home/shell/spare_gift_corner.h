#pragma once

#include "engine/anim/timeline.h"
#include "engine/ui/widget.h"

class GameMetreLevelModifier;

/// A shortcut in the left column to the free-coins popup, with the free gift's countdown. It shows while ads are
/// allowed and the player has reached level 9.
class FreeGiftCorner {
public:
    explicit FreeGiftCorner(GameMetreLevelModifier& home);

    /// While the piggy bank shows, the corner stands below it.
    void followPiggy(bool piggyShown);
    /// Once a second: the countdown, and a pop when the gift is ready.
    void tick();
    void updateBird();

private:
    void place();

    GameMetreLevelModifier& home_;
    engine::Node* corner_;
    engine::Widget* button_;
    engine::Timeline readyLook_;
    bool counting_ = false;
    bool piggyShown_ = false;
};
