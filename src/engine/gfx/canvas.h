#pragma once

#include <array>
#include <functional>

#include "engine/base/geometry.h"

namespace engine {

class Texture;

/// How a quad is tinted and blended.
struct Paint {
    Color color;
    float alpha = 1;
    bool additive = false;
};

/// Four corners in order around the quad, in world coordinates, each with its place in the texture (0 to 1, y down).
struct Quad {
    std::array<Vec2, 4> corners;
    std::array<Vec2, 4> uv;
};

/// What nodes draw on.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// A null texture is plain white.
    virtual void drawQuad(const Texture* texture, const Quad& quad, const Paint& paint) = 0;
    /// Lets `drawContent` show only where `drawMask` draws with an alpha above the threshold. Clips nest.
    virtual void clip(const std::function<void()>& drawMask, float alphaThreshold,
                      const std::function<void()>& drawContent) = 0;
    /// How dense the screen is.
    virtual float pixelsPerUnit() const { return 1; }

    /// Runs `paint`, which draws on this canvas, as a rehearsal: nothing shows, but what drawing the same for real
    /// would do the first time, and would hold that frame up with, is done ahead, a share a frame. A canvas that has
    /// no such work paints nothing.
    virtual void rehearse(const std::function<void()>& /*paint*/) {}
    /// Takes a piece of that first-time work, such as a glyph to rasterise, from this frame's share of a rehearsal;
    /// false once the share is spent, and then the piece waits for a later frame. Drawing for real takes any.
    virtual bool affordsFirstTimeWork() { return true; }
    /// From this frame on another scene shows: the pictures drawn before belong to one that has gone, and are no
    /// longer in use, however lately they were drawn.
    virtual void sceneChanged() {}
};

/// Where and how one node is drawn.
struct DrawContext {
    Canvas& canvas;
    Transform toWorld;
    Paint paint;

    /// Draws part `uv` of a texture (its origin is the top-left corner) over a rectangle of the node.
    void draw(const Texture* texture, const Rect& area, const Rect& uv) const;
    /// Fills a rectangle of the node with the paint.
    void fill(const Rect& area) const { draw(nullptr, area, {}); }
    /// Lets `drawContent` show only inside a rectangle of the node.
    void clipTo(const Rect& area, const std::function<void()>& drawContent) const;
};

}  // namespace engine
