/*
 * Builds affine maps, inverts them and finds the upright box around a mapped rectangle.
 */
#include "engine/base/geometry.h"

namespace engine {

Transform Transform::placing(Vec2 position, float rotation, Vec2 scale, Vec2 pivot) {
    const float cosine = rotation == 0 ? 1 : std::cos(toRadians(rotation));
    const float sine = rotation == 0 ? 0 : std::sin(toRadians(rotation));
    Transform result{cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y};
    // The map's own shift is still 0 here, so apply only scales and turns. At scale 2, pivot (10,
    // 0) and position (100, 50) the shift becomes (80, 50).
    const Vec2 shift = position - result.apply(pivot);
    result.tx = shift.x;
    result.ty = shift.y;
    return result;
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 centre = apply(rect.centre());
    // Absolute values give the full extent at any angle: 4 by 2 turned by 90 degrees gives 2 by 4.
    const Size size{std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                    std::abs(b * rect.size.width) + std::abs(d * rect.size.height)};
    return {centre - size.centre(), size};
}

Transform Transform::inverse() const {
    if (!invertible()) return {};
    const float determinant = a * d - b * c;
    Transform result{d / determinant, -b / determinant, -c / determinant, a / determinant};
    const Vec2 shift = result.apply(Vec2{tx, ty});
    result.tx = -shift.x;
    result.ty = -shift.y;
    return result;
}

}  // namespace engine
