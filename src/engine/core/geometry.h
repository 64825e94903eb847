#pragma once

#include <array>
#include <optional>
#include <span>

namespace engine {

/// A point or an offset in design points, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
};

float distance(Vec2 a, Vec2 b);

template <class T>
constexpr T mix(T from, T to, float t) {
    return from * (1 - t) + to * t;  // This form ends exactly on `to`.
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

/// Every scene is laid out in this space, which is stretched onto the window.
constexpr Size kDesignSize{1024, 768};

/// An upright rectangle from its lower left corner. Its edges belong to it; one without area holds and meets nothing.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect around(Vec2 centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }
    static Rect enclosing(std::span<const Vec2> points);

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    /// Lower left, lower right, upper right, upper left.
    constexpr std::array<Vec2, 4> corners() const { return {{{x, y}, {right(), y}, {right(), top()}, {x, top()}}}; }

    constexpr bool contains(Vec2 point) const {
        return !empty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool meets(const Rect& other) const {
        return !empty() && !other.empty() && x <= other.right() && other.x <= right() && y <= other.top() &&
               other.y <= top();
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to origin + x * xAxis + y * yAxis.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Affine placing(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }

    /// Applies `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        const Affine linear{xAxis, yAxis, {}};
        return {linear(inner.xAxis), linear(inner.yAxis), (*this)(inner.origin)};
    }

    /// The upright rectangle that encloses the image of `rect`.
    Rect bounds(const Rect& rect) const;

    /// Nothing when a scale of 0 has collapsed the plane.
    std::optional<Affine> inverse() const;
};

}  // namespace engine
