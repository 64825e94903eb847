#pragma once

// Easings: an action run along a curve instead of evenly.

#include <memory>

#include "engine/actions/action.h"

namespace engine {

/// A curve that maps progress 0..1 onto eased progress, 0 to 0 and 1 to 1; overshooting curves leave 0..1 between.
using EasingCurve = float (*)(float progress);

namespace easing {
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float elasticIn(float t);
float elasticOut(float t);
float elasticInOut(float t);
float bounceOut(float t);
}  // namespace easing

/// Runs `action` along `curve`, over the same duration.
std::unique_ptr<Action> eased(EasingCurve curve, std::unique_ptr<Action> action);

inline std::unique_ptr<Action> backIn(std::unique_ptr<Action> a) {
    return eased(easing::backIn, std::move(a));
}
inline std::unique_ptr<Action> backOut(std::unique_ptr<Action> a) {
    return eased(easing::backOut, std::move(a));
}
inline std::unique_ptr<Action> backInOut(std::unique_ptr<Action> a) {
    return eased(easing::backInOut, std::move(a));
}
inline std::unique_ptr<Action> elasticIn(std::unique_ptr<Action> a) {
    return eased(easing::elasticIn, std::move(a));
}
inline std::unique_ptr<Action> elasticOut(std::unique_ptr<Action> a) {
    return eased(easing::elasticOut, std::move(a));
}
inline std::unique_ptr<Action> elasticInOut(std::unique_ptr<Action> a) {
    return eased(easing::elasticInOut, std::move(a));
}
inline std::unique_ptr<Action> bounceOut(std::unique_ptr<Action> a) {
    return eased(easing::bounceOut, std::move(a));
}

}  // namespace engine
