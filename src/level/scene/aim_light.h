#pragma once

#include "data/bubble_type.h"
#include "level/level_ui.h"

/// The arrow on the launcher and, with super sight, the glow around it. The arrow shows only while the player aims,
/// until super sight turns both on for the rest of the level play.
class AimLight : public engine::Node {
public:
    AimLight();

    void reset();
    /// Super sight: a ring spins out, and leaves the glow.
    void turnOn();
    /// The ring alone.
    void showMatchingBubbleEf();

    void pointAt(float radians);
    void showKind(BubbleType kind, bool special);
    /// The aim is given up.
    void lowerArrow();
    void hideAll();
    /// With super sight: hides glow and arrow, each for so many seconds.
    void blink(float glowSeconds, float arrowSeconds);

private:
    engine::Sprite* ring_;
    engine::Node* glow_;
    engine::Sprite* arrow_;
    bool glowOn_ = false;
    bool arrowOn_ = false;
};
