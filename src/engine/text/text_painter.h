#pragma once

#include "engine/gfx/canvas.h"

namespace engine {

struct TextBlock;

enum class Alignment { left, centre, right };

/// One coat of a text: its shadow, its outline or its letters.
struct TextCoat {
    Vec2 origin;  ///< The block's bottom-left corner.
    float fontSize = 0;
    Alignment alignment = Alignment::centre;
    Color color;
    float outline = 0;  ///< How far the glyphs are grown.
};

/// Draws the glyphs from pictures made for their size on the screen, so that they are sharp at any scale.
void paintText(const DrawContext& context, const TextBlock& block, const TextCoat& coat);

}  // namespace engine
