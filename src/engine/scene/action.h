#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/ease.h"

namespace engine {

class Node;

using Callback = std::function<void()>;

/// The world advances in steps of this many seconds.
inline constexpr double stepSeconds = 1.0 / 60;

/// What a node does over time. An action is a value: it may be copied, kept, and run any number of times.
class Action {
public:
    /// The node that an action runs on. `stopped` turns true when it is stopped, also by one of its own callbacks.
    struct Target {
        Node& node;
        const bool& stopped;
    };
    /// One run of an action. Spends up to `seconds`; once it has finished, returns the seconds that it did not need.
    using Runner = std::function<std::optional<double>(const Target&, double seconds)>;

    /// `start` is called at the moment when the action's first instant is reached.
    explicit Action(std::function<Runner(Node&)> start);

    Runner start(Node& node) const { return (*start_)(node); }

private:
    std::shared_ptr<const std::function<Runner(Node&)>> start_;
};

/// An action that changes something gradually, and so can be eased: `moveTo(0.5f, home).eased(ease::sineOut)`.
class Tween {
public:
    /// Called with the share of the way done, last with exactly 1.
    using Apply = std::function<void(float)>;

    /// `begin` reads the starting values from the node.
    Tween(float seconds, std::function<Apply(Node&)> begin) : seconds_(seconds), begin_(std::move(begin)) {}

    Tween eased(Ease curve) const;
    operator Action() const;

private:
    float seconds_;
    std::function<Apply(Node&)> begin_;
    Ease curve_;
};

// Instant steps.
Action call(Callback callback);
Action show();
Action hide();
Action place(Vec2 position);
Action removeSelf();

Action delay(float seconds);

// Moves add up: each applies its own change to wherever the node is.
Tween moveBy(float seconds, Vec2 offset);
Tween moveTo(float seconds, Vec2 position);
Tween jumpBy(float seconds, Vec2 offset, float height, int jumps);
Tween jumpTo(float seconds, Vec2 position, float height, int jumps);
Tween bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 offset);
Tween bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position);

Tween scaleTo(float seconds, float scale);
Tween scaleTo(float seconds, float scaleX, float scaleY);
Tween scaleBy(float seconds, float factor);
Tween rotateBy(float seconds, float degrees);
/// Takes the shorter arc.
Tween rotateTo(float seconds, float degrees);
Tween fadeTo(float seconds, float opacity);
Tween fadeIn(float seconds);
Tween fadeOut(float seconds);
Tween tintTo(float seconds, Color color);
/// Calls `apply` with the share of the time gone by.
Tween tween(float seconds, Tween::Apply apply);

/// One after the other; time left over carries on.
Action sequence(std::vector<Action> steps);
/// Side by side, until the last has finished.
Action spawn(std::vector<Action> parts);
Action repeat(Action action, int times);
Action repeatForever(Action action);

template <class... More>
Action sequence(Action first, const More&... more) {
    return sequence(std::vector<Action>{std::move(first), Action(more)...});
}
template <class... More>
Action spawn(Action first, const More&... more) {
    return spawn(std::vector<Action>{std::move(first), Action(more)...});
}

}  // namespace engine
