#include "engine/skeleton/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// One coordinate of the Bézier from 0 through a and b to 1, at parameter s.
float cubic(float a, float b, float s) {
    const float rest = 1 - s;
    return 3 * rest * rest * s * a + 3 * rest * s * s * b + s * s * s;
}

float slope(float a, float b, float s) {
    const float rest = 1 - s;
    return 3 * rest * rest * a + 6 * rest * s * (b - a) + 3 * s * s * (1 - b);
}

}  // namespace

float Curve::apply(float time) const {
    const float t = std::clamp(time, 0.0f, 1.0f);
    switch (kind) {
        case Kind::linear: return t;
        case Kind::stepped: return t < 1 ? 0 : 1;
        case Kind::bezier: break;
    }
    // Find the parameter whose x is the time: Newton's steps, kept inside a bracket that halves when they stray.
    float low = 0, high = 1, s = t;
    for (int step = 0; step < 20; ++step) {
        const float error = cubic(x1, x2, s) - t;
        if (std::fabs(error) < 1e-6f) break;
        if (error > 0) {
            high = s;
        } else {
            low = s;
        }
        const float d = slope(x1, x2, s);
        const float next = d != 0 ? s - error / d : low - 1;
        s = next > low && next < high ? next : (low + high) / 2;
    }
    return cubic(y1, y2, s);
}

}  // namespace engine
