#pragma once

#include <optional>

#include "core/game_state.h"
#include "engine/scene/node.h"

/// Moves the promo button about a scene: up from the bottom edge under a popup, and away again.
class PromoDock {
public:
    PromoDock(engine::Node* host, GameType scene) : host_(host), scene_(scene) {}

    /// Takes the button as the scene wants it at first: parked at home, and on show in the ball-drop scene.
    void adopt();
    /// Shows its single form on the level's HUD. It returns there after every popup.
    void placeOnHud(engine::Node* parent, engine::Vec2 position);
    /// A popup has opened.
    void raise();
    /// A popup has closed.
    void lower();

private:
    struct HudPlace {
        engine::Weak<engine::Node> parent;
        engine::Vec2 position;
    };

    void lowerInLevel();

    engine::Node* host_;
    GameType scene_;
    std::optional<HudPlace> hudPlace_;
};
