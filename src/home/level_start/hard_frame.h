#pragma once

#include <array>

#include "engine/anim/rig.h"
#include "engine/ui/widget.h"

/// The look of the level-start dialog on a hard level: a darker frame with two skulls that chatter when tapped.
class HardFrame {
public:
    explicit HardFrame(engine::Node* panel);

    /// With `wideButtons` the left skull climbs out of their way.
    void show(bool hard, bool wideButtons);
    /// The skulls chatter.
    void greet();

private:
    enum Side { left, right };

    void YoursKeyHardLogoTouch(Side side);

    engine::Node* panel_;
    std::array<engine::Widget*, 2> buttons_{};
    std::array<engine::Rig*, 2> skulls_{};
};
