#pragma once

#include "engine/scene/node.h"

enum class BoxFirework { starBox, prize };

/// Sets off a firework: around the star box's button, or over the first prize of the box panel.
void showBoxEf(engine::Node* parent, BoxFirework firework, engine::Vec2 offset);
