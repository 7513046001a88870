/*
 * Draws a frame in up to nine pieces, so that its borders keep their size while the middle
 * stretches. Each axis is cut by itself into bands that tie a stretch of the node to a stretch of
 * the texture; rows and columns are then crossed, cut to the visible area and drawn piece by
 * piece. A frame without borders that is wholly visible skips all this.
 */
#include "engine/gfx/sprite_frame.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

/// Along one axis: a stretch of the node, and the stretch of the texture that is drawn over it.
struct Band {
    float from, to;
    float uvFrom, uvTo;

    float uvAt(float place) const { return uvFrom + (uvTo - uvFrom) * (place - from) / (to - from); }

    std::optional<Band> within(float low, float high) const {
        low = std::max(low, from);
        high = std::min(high, to);
        // Empty bands end here, before `uvAt` would divide by their zero length.
        if (high <= low) return std::nullopt;
        return Band{low, high, uvAt(low), uvAt(high)};
    }
};

/// The two borders and what lies between them. Borders that don't fit shrink.
std::array<Band, 3> slice(const Band& whole, float naturalLength, float firstBorder, float lastBorder) {
    const float length = whole.to - whole.from;
    // The other two bands stay all zero, and `within` drops them.
    if (length == naturalLength || firstBorder + lastBorder <= 0) return {whole};

    // Borders of 10 and 10 on a length of 10 give 0.5: each takes 5 units and the middle none.
    // Their share of the texture isn't squeezed: at a natural length of 40, each still shows a
    // quarter of it.
    const float squeeze = std::min(1.0f, length / (firstBorder + lastBorder));
    const float uvPerUnit = (whole.uvTo - whole.uvFrom) / naturalLength;
    const Band middle{whole.from + firstBorder * squeeze, whole.to - lastBorder * squeeze,
                      whole.uvFrom + firstBorder * uvPerUnit, whole.uvTo - lastBorder * uvPerUnit};
    return {Band{whole.from, middle.from, whole.uvFrom, middle.uvFrom}, middle,
            Band{middle.to, whole.to, middle.uvTo, whole.uvTo}};
}

}  // namespace

Rect SpriteFrame::inkedPart(const Rect& area) const {
    const auto [width, height] = area.size;
    return {area.origin + Vec2{inked.left() * width, inked.bottom() * height},
            {inked.size.width * width, inked.size.height * height}};
}

void drawFrame(const DrawContext& context, const SpriteFrame& frame, const Rect& area, const Rect& visible) {
    const Rect box = frame.inkedPart(area);
    const Rect& uv = frame.uv;
    const Insets& insets = frame.insets;
    if (insets == Insets{} && visible == area) return context.draw(frame.texture.get(), box, uv);

    const auto columns =
        slice({box.left(), box.right(), uv.left(), uv.right()}, frame.size.width, insets.left, insets.right);
    // The texture's y points down.
    const auto rows =
        slice({box.bottom(), box.top(), uv.top(), uv.bottom()}, frame.size.height, insets.bottom, insets.top);
    for (const Band& row : rows) {
        for (const Band& column : columns) {
            const auto x = column.within(visible.left(), visible.right());
            const auto y = row.within(visible.bottom(), visible.top());
            if (!x || !y) continue;
            // A row's `uvFrom` belongs to its bottom edge and is the larger, so the texture
            // rectangle starts at `uvTo`.
            context.draw(frame.texture.get(), {{x->from, y->from}, {x->to - x->from, y->to - y->from}},
                         {{x->uvFrom, y->uvTo}, {x->uvTo - x->uvFrom, y->uvFrom - y->uvTo}});
        }
    }
}

}  // namespace engine
