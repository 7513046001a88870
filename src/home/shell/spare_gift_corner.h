#pragma once

#include "engine/ui/widget.h"

class GameMetreLevelModifier;

/// A shortcut in the left column to the free-coins popup, with the free gift's countdown. Its corner stays hidden,
/// so no player sees it.
class FreeGiftCorner {
public:
    explicit FreeGiftCorner(GameMetreLevelModifier& home);

    /// While the piggy bank shows, the corner stands below it.
    void followPiggy(bool piggyShown);
    /// Once a second: the countdown, and a pop when the gift is ready.
    void tick();
    void updateBird();

private:
    engine::Node* corner_;
    engine::Widget* button_;
    bool counting_ = false;
};
