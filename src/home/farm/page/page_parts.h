#pragma once

#include "engine/scene/node.h"

// What the parts of the farm page share.

/// The picture of farm experience.
inline constexpr std::string_view experiencePicture = "res/just/another/than_hall.png";

/// The region of the scrolling farm that holds a production line; the one after the last line never opens.
engine::Node* farmArea(engine::Node* page, int line);
/// The node of an area that holds its slots.
engine::Node* slotsOf(engine::Node* area);
