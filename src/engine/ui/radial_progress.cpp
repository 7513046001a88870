/*
 * Draws the uncovered part of a frame as a fan of triangles around the widget's centre. The
 * percentage becomes a clockwise angle, draw() passes the corners of the inked box that this angle
 * has reached, and a last triangle ends where its ray meets the edge.
 */
#include "engine/ui/radial_progress.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float fullTurn = toRadians(360);

/// Clockwise from straight up, 0 to a full turn.
float bearing(Vec2 direction) {
    // Swapping x and y puts 0 at straight up and turns clockwise: {1, 0} gives 90 degrees, and
    // {-1, 0} gives -90, which becomes 270.
    const float angle = std::atan2(direction.x, direction.y);
    return angle < 0 ? angle + fullTurn : angle;
}

/// Where a ray from `centre` leaves `box`.
Vec2 exitPoint(const Rect& box, Vec2 centre, float angle) {
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    const auto reach = [](float step, float toLow, float toHigh) {
        // A ray that does not move along an axis never meets its edges; infinity lets the other
        // axis decide.
        return step == 0 ? INFINITY : (step > 0 ? toHigh : toLow) / step;
    };
    return centre + direction * std::min(reach(direction.x, box.left() - centre.x, box.right() - centre.x),
                                         reach(direction.y, box.bottom() - centre.y, box.top() - centre.y));
}

}  // namespace

void RadialProgress::setPercent(float percent) {
    // The comparison is false for NaN, which therefore becomes 0 as well.
    percent_ = percent > 0 ? std::min(percent, 100.0f) : 0;
}

// A fan of triangles from the centre to the corners of the frame's inked part.
void RadialProgress::draw(const DrawContext& context) {
    if (!frame()) return;
    const Rect box = frame()->inkedPart({{}, size()});
    const Rect& uv = frame()->uv;
    const Vec2 centre = size().centre();
    const float sweep = fullTurn * percent_ / 100;

    const auto drawTriangle = [&](Vec2 from, Vec2 to) {
        Quad quad{{centre, from, to, to}};
        for (std::size_t i = 0; i < quad.corners.size(); ++i) {
            Vec2& corner = quad.corners[i];
            // Must come before the corner is overwritten with its world position. Texture rows
            // count from the top, hence the flipped y.
            quad.uv[i] = uv.origin + Vec2{(corner.x - box.left()) / box.size.width * uv.size.width,
                                          (box.top() - corner.y) / box.size.height * uv.size.height};
            corner = context.toWorld.apply(corner);
        }
        context.canvas.drawQuad(frame()->texture.get(), quad, context.paint);
    };

    // The corners follow clockwise, so their bearings rise and the first one past the sweep ends
    // the loop. In a square they lie at 45, 135, 225 and 315 degrees: 50 percent passes two and
    // ends at the bottom middle.
    Vec2 reached{centre.x, box.top()};
    for (const Vec2 corner :
         {Vec2{box.right(), box.top()}, Vec2{box.right(), box.bottom()}, box.origin, Vec2{box.left(), box.top()}}) {
        if (bearing(corner - centre) > sweep) break;
        drawTriangle(std::exchange(reached, corner), corner);
    }
    drawTriangle(reached, exitPoint(box, centre, sweep));
}

}  // namespace engine
