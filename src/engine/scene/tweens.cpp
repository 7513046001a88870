/*
 * Builds the tweens that change a node's position, scale, rotation, opacity and colour. Each pairs
 * a duration with a function that, given a node, reads its present values and returns an `Apply`,
 * which sets the property for a progress `t` from 0 at the start to 1 at the goal. Starting values
 * are thus read per start, not when the tween is built. The returned functions refer to the node
 * without owning it.
 */
#include <algorithm>
#include <cmath>

#include "engine/scene/action.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// Lands on `to` exactly, which `from + (to - from)` need not.
Vec2 between(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

/// Moves along `path(start, t)`, shifted by whatever else has moved the node meanwhile.
template <class Path>
Tween travel(float seconds, Path path) {
    return {seconds, [path](Node& node) -> Tween::Apply {
                return [&node, path, start = node.position(), last = node.position(), shift = Vec2()](float t) mutable {
                    // The difference from what this tween last set is movement by others, and is
                    // kept. If it set x to 5 and something else made that 8, `shift` becomes 3 and
                    // a path ending at 10 ends at 13. Two moves at once therefore add up.
                    shift += node.position() - last;
                    last = path(start, t) + shift;
                    node.setPosition(last);
                };
            }};
}

// One parabola per jump, zero at both ends. With 2 jumps, `t` = 0.25 gives a phase of 0.5 and the
// full height, while `t` = 0.5 and `t` = 1 give phase 0, back on the path.
Vec2 hop(float height, int jumps, float t) {
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

Vec2 bezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

/// Scales from the scale at the start to `goal(that scale)`.
template <class Goal>
Tween scaling(float seconds, Goal goal) {
    return {seconds, [goal](Node& node) -> Tween::Apply {
                const Vec2 from{node.scaleX(), node.scaleY()};
                // The goal is worked out once, from the starting scale: a factor of 2 on a scale
                // of 1.5 heads for 3 throughout.
                return [&node, from, to = goal(from)](float t) {
                    const Vec2 scale = between(from, to, t);
                    node.setScale(scale.x, scale.y);
                };
            }};
}

/// Turns by `arc(the rotation at the start)`.
template <class Arc>
Tween turning(float seconds, Arc arc) {
    return {seconds, [arc](Node& node) -> Tween::Apply {
                return [&node, from = node.rotation(), by = arc(node.rotation())](float t) {
                    node.setRotation(from + by * t);
                };
            }};
}

std::uint8_t blend(std::uint8_t from, std::uint8_t to, float t) {
    // Clamped before the cast, which would wrap: going from 200 to 250, a `t` of 1.2 gives 260,
    // which becomes 255 and not 4.
    return static_cast<std::uint8_t>(std::clamp(std::lround(std::lerp(from, to, t)), 0L, 255L));
}

}  // namespace

Tween moveBy(float seconds, Vec2 offset) {
    return travel(seconds, [=](Vec2 start, float t) { return start + offset * t; });
}

Tween moveTo(float seconds, Vec2 position) {
    return travel(seconds, [=](Vec2 start, float t) { return between(start, position, t); });
}

Tween jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return travel(seconds, [=](Vec2 start, float t) { return start + offset * t + hop(height, jumps, t); });
}

Tween jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return travel(seconds, [=](Vec2 start, float t) { return between(start, position, t) + hop(height, jumps, t); });
}

Tween bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 offset) {
    // The curve starts at zero, so both control points and the offset are relative to the node's
    // starting position; in `bezierTo` they are positions themselves.
    return travel(seconds, [=](Vec2 start, float t) { return start + bezier({}, control1, control2, offset, t); });
}

Tween bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position) {
    return travel(seconds, [=](Vec2 start, float t) { return bezier(start, control1, control2, position, t); });
}

Tween scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Tween scaleTo(float seconds, float scaleX, float scaleY) {
    return scaling(seconds, [=](Vec2) { return Vec2(scaleX, scaleY); });
}

Tween scaleBy(float seconds, float factor) {
    return scaling(seconds, [=](Vec2 from) { return from * factor; });
}

Tween rotateBy(float seconds, float degrees) {
    return turning(seconds, [=](float) { return degrees; });
}

Tween rotateTo(float seconds, float degrees) {
    // Takes the shorter way round, at most 180 degrees: from 350 to 10 it turns by +20 and ends at
    // 370, an equal angle but not the number asked for.
    return turning(seconds, [=](float from) { return std::remainder(degrees - from, 360.0f); });
}

Tween fadeTo(float seconds, float opacity) {
    return {seconds, [opacity](Node& node) -> Tween::Apply {
                return [&node, from = node.opacity(), opacity](float t) {
                    node.setOpacity(std::clamp(std::lerp(from, opacity, t), 0.0f, 255.0f));
                };
            }};
}

Tween fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Tween fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Tween tintTo(float seconds, Color color) {
    return {seconds, [color](Node& node) -> Tween::Apply {
                return [&node, from = node.color(), color](float t) {
                    node.setColor({blend(from.r, color.r, t), blend(from.g, color.g, t), blend(from.b, color.b, t)});
                };
            }};
}

Tween tween(float seconds, Tween::Apply apply) {
    // Every start gets its own copy of `apply`, so state kept inside the function is not carried
    // from one start to the next.
    return {seconds, [apply = std::move(apply)](Node&) { return apply; }};
}

}  // namespace engine
