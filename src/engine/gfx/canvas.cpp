/*
 * Maps a node's rectangle to a world quad by transforming one corner and adding the two
 * transformed edges, which also covers rotation and skew.
 */
#include "engine/gfx/canvas.h"

namespace engine {

void DrawContext::draw(const Texture* texture, const Rect& area, const Rect& uv) const {
    const Vec2 corner = toWorld.apply(area.origin);
    const Vec2 across = Vec2(toWorld.a, toWorld.b) * area.size.width;
    const Vec2 up = Vec2(toWorld.c, toWorld.d) * area.size.height;
    const Vec2 first = uv.origin;
    const Vec2 last{uv.right(), uv.top()};
    // Texture y runs down, so the two lower corners take the larger v.
    canvas.drawQuad(texture,
                    {{corner, corner + across, corner + across + up, corner + up},
                     {Vec2(first.x, last.y), last, Vec2(last.x, first.y), first}},
                    paint);
}

void DrawContext::clipTo(const Rect& area, const std::function<void()>& drawContent) const {
    // The mask uses a default paint with alpha 1, so a faded node still clips.
    canvas.clip([&] { DrawContext{canvas, toWorld}.fill(area); }, 0, drawContent);
}

}  // namespace engine
