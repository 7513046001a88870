/*
 * Paints one coat of a laid-out block. One picture size is chosen for the whole block from its
 * scale on the screen, and a transform makes the font size the unit, so that positions from the
 * block and areas from the atlas can be added as they are. Each glyph is then fetched from the
 * atlas and drawn as a textured rectangle.
 */
#include "engine/text/text_painter.h"

#include <algorithm>
#include <array>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_block.h"

namespace engine {
namespace {

/// Few enough that a caption which grows or pulses needs few pictures, and close enough that shrinking the next
/// larger one loses nothing.
constexpr std::array pictureSizes{16, 24, 34, 48, 68, 96, 136, 192};
/// Glyphs fall between pixels, so a picture of just their size would be smeared.
constexpr float oversampling = 1.3f;

int pictureSizeFor(const DrawContext& context, float fontSize) {
    const Transform& map = context.toWorld;
    // The longer of the two mapped axes counts, so text stretched one way stays sharp that way.
    const float scale = std::max(Vec2{map.a, map.b}.length(), Vec2{map.c, map.d}.length());
    // Font size 32 at scale 1 and one pixel per unit wants 41.6 and gets 48. Above 192 the largest
    // picture is stretched.
    const float wanted = fontSize * scale * context.canvas.pixelsPerUnit() * oversampling;
    const auto* fitting = std::ranges::find_if(pictureSizes, [&](int size) { return size >= wanted; });
    return fitting != pictureSizes.end() ? *fitting : pictureSizes.back();
}

float indent(Alignment alignment, float spare) {
    if (alignment == Alignment::left) return 0;
    return alignment == Alignment::right ? spare : spare / 2;
}

}  // namespace

void paintText(const DrawContext& context, const TextBlock& block, const TextCoat& coat) {
    if (coat.fontSize <= 0 || context.paint.alpha <= 0) return;
    const int pixels = pictureSizeFor(context, coat.fontSize);
    // From text units to quarter pixels of the picture: an outline of 2 at font size 32 and 48
    // pixels gives 12, or 3 pixels. Whole numbers let nearly equal widths share a key.
    const auto outline = static_cast<int>(std::lround(coat.outline / coat.fontSize * static_cast<float>(4 * pixels)));

    DrawContext inFontUnits = context;
    inFontUnits.toWorld = context.toWorld * Transform::placing(coat.origin, 0, {coat.fontSize, coat.fontSize});
    inFontUnits.paint.color = context.paint.color * coat.color;

    // Starts one line too high, as the loop steps down first: two lines give 2.64, then baselines
    // at 1.44 and 0.24.
    float baseline = block.size.height + TextBlock::baseline;
    for (const ShapedLine& line : block.lines) {
        baseline -= TextBlock::lineHeight;
        const Vec2 start{indent(coat.alignment, block.size.width - line.width), baseline};
        for (const ShapedGlyph& glyph : line.glyphs) {
            const GlyphAtlas::Key key{glyph.face, glyph.index, pixels, outline};
            // A new glyph that the canvas cannot afford now is left out and tried again at the
            // next painting; the others keep their places.
            if (!glyphAtlas().holds(key) && !context.canvas.affordsFirstTimeWork()) continue;
            const auto& [page, uv, area] = glyphAtlas().picture(key);
            if (page) inFontUnits.draw(page, {start + glyph.position + area.origin, area.size}, uv);
        }
    }
}

}  // namespace engine
