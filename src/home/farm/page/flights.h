#pragma once

#include "engine/scene/node.h"
#include "home/farm/model/plan.h"

// What flies across the farm page. The points are those of the screen.

/// Flies a product to the warehouse button, and calls `arrived`.
void collectProductCareless(engine::Node* parent, Product product, engine::Vec2 from, engine::Callback arrived);
/// Pours experience into the build bar, the more the further that rises.
void pourExperience(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, float percentGained);
