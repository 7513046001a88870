#pragma once

#include <optional>
#include <vector>

#include "board/rules/field.h"

/// A shot in flight. It moves in fixed steps and turns back at the side walls.
struct Trajectory {
    static constexpr float stepLength = 24;

    engine::Vec2 position;
    engine::Vec2 direction;

    /// Turns away from a wall that it has reached; true if it did.
    bool bounce();
    void advance() { position += direction * stepLength; }
};

/// The direction of a shot aimed at a point; nothing when that lies outside the aiming cone.
std::optional<engine::Vec2> aimDirection(engine::Vec2 point);

/// The directions of the yellow lantern's side shots; they are not of length 1.
engine::Vec2 leftOf(engine::Vec2 direction);
engine::Vec2 rightOf(engine::Vec2 direction);

/// Whether two bubbles with these centres are close enough to collide.
bool inContact(engine::Vec2 one, engine::Vec2 other);

/// Whether a shot at this point has reached the ceiling or a bubble.
bool shotStops(const Field& field, engine::Vec2 point);

/// The free cell, or ghost, into which a shot that stopped here glides; cell (0, 0) when none is near.
Cell snapCell(const Field& field, engine::Vec2 point);

/// Where a shot from the launcher comes to rest. The direction must point upward.
Cell landingCell(const Field& field, engine::Vec2 direction);

/// What the aim guide does at a side wall.
enum class AtWall { goOn, endSoon, stop };

struct GuidePath {
    std::vector<engine::Vec2> dots;
    std::vector<engine::Vec2> bounces;
    bool reachesCeiling = false;  ///< Otherwise the last dot is only where the others march to.
};

/// The dots of an aim guide. They end near the neighbours of `landing`, or near any bubble when there is none.
GuidePath guidePath(const Field& field, engine::Vec2 direction, std::optional<Cell> landing, AtWall atWall);
