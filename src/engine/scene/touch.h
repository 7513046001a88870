#pragma once

#include <functional>

#include "engine/base/geometry.h"

namespace engine {

enum class TouchEvent { began, moved, ended, cancelled };

/// A key of the device, by its code.
enum class KeyCode { back = 6 };

/// Takes touches for a node that is on stage, also while it is hidden. Points are in world coordinates.
struct TouchListener {
    /// Returns whether to follow this touch. Unset: follows every touch.
    std::function<bool(Vec2)> began;
    std::function<void(Vec2)> moved;
    std::function<void(Vec2)> ended;
    std::function<void(Vec2)> cancelled;
    /// Whether a touch that it follows is kept from those behind it; read when the touch begins.
    bool swallows = false;
    /// A listener that is disabled in mid-touch hears no more of it.
    bool enabled = true;
    /// Where and when it listens at all; must change nothing. Unset: everywhere.
    std::function<bool(Vec2)> covers;
    /// Hears a turn of the mouse wheel over it, in notches (y away from the user, x to the right); returns whether it
    /// scrolled something. The turn goes on to those behind it unless it did or this one swallows.
    std::function<bool(Vec2 point, Vec2 notches)> wheeled;
};

}  // namespace engine
