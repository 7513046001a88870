#pragma once

#include <box2d/b2_math.h>

#include "engine/base/geometry.h"

namespace engine {

/// Box2D is tuned for things of about a metre.
inline constexpr float unitsPerMetre = 50;

inline b2Vec2 toMetres(Vec2 units) {
    return {units.x / unitsPerMetre, units.y / unitsPerMetre};
}

inline Vec2 toUnits(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * unitsPerMetre;
}

}  // namespace engine
