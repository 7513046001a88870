#pragma once

#include "engine/anim/rig.h"

/// Adds a pointing finger.
engine::Rig* addFingerGuide(engine::Node* parent, engine::Vec2 position, float scale, int zOrder);
/// Adds the red dot that asks for attention, hidden.
engine::Rig* addRedDot(engine::Node* parent, engine::Vec2 position, float scale);
