#pragma once

#include "bake/anim/value.h"
#include "engine/base/geometry.h"

namespace bake {

/// From [x, y], or from one number for both.
engine::Vec2 toPoint(const Value& value);
/// 0xRRGGBB from "#rrggbb".
int toColor(const Value& value);

engine::Vec2 pointOr(const Value& object, std::string_view key, engine::Vec2 fallback);
double numberOr(const Value& object, std::string_view key, double fallback);
bool flagOr(const Value& object, std::string_view key, bool fallback);
std::string textOr(const Value& object, std::string_view key, const std::string& fallback = "");

}  // namespace bake
