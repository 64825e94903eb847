/*
 * Works out lengths, bounding rectangles and plane transforms. The bounds of a transformed
 * rectangle come from moving its four corners and enclosing them.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

Rect Rect::enclosing(std::span<const Vec2> points) {
    if (points.empty()) return {};
    Vec2 low = points.front();
    Vec2 high = low;
    for (const Vec2 point : points) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Affine Affine::placing(Vec2 position, float degrees, Vec2 scale) {
    // Without a turn the zeros stay exact and no trigonometry is needed.
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // At 90 degrees and scale 1 the x axis becomes about (0, -1) and the y axis about (1, 0):
    // clockwise with y up.
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Rect Affine::bounds(const Rect& rect) const {
    auto corners = rect.corners();
    for (Vec2& corner : corners) corner = (*this)(corner);
    return Rect::enclosing(corners);
}

std::optional<Affine> Affine::inverse() const {
    constexpr float kCollapsed = 1e-12f;
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (std::abs(determinant) < kCollapsed) return std::nullopt;
    Affine result{Vec2{yAxis.y, -xAxis.y} * (1 / determinant), Vec2{-yAxis.x, xAxis.x} * (1 / determinant), {}};
    // The origin of result is still zero here, so the call applies just the inverted axes.
    result.origin = -result(origin);
    return result;
}

}  // namespace engine
