#pragma once

namespace engine {

/// How a keyed value travels from one key to the next: `apply` maps the fraction of time between the two keys to
/// the fraction of the way from the first value to the second.
struct Curve {
    enum class Kind { linear, stepped, bezier };

    Kind kind = Kind::linear;
    // Control points of a cubic Bézier from (0, 0) to (1, 1), x for time and y for value.
    float x1 = 0;
    float y1 = 0;
    float x2 = 1;
    float y2 = 1;

    static constexpr Curve stepped() { return {Kind::stepped}; }
    static constexpr Curve bezier(float x1, float y1, float x2, float y2) { return {Kind::bezier, x1, y1, x2, y2}; }
    /// Slow out, slow in.
    static constexpr Curve ease() { return bezier(0.42f, 0, 0.58f, 1); }

    float apply(float time) const;
};

}  // namespace engine
