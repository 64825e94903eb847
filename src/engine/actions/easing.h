#pragma once

#include <functional>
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
float bounceIn(float t);
float bounceOut(float t);
float bounceInOut(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float exponentialIn(float t);
float exponentialOut(float t);
float exponentialInOut(float t);
}  // namespace easing

/// Runs `action` along `curve`, over the same duration.
std::unique_ptr<Action> eased(EasingCurve curve, std::unique_ptr<Action> action);
/// The plain power curves: t^rate, and their mirrored and two-sided forms.
std::unique_ptr<Action> easeIn(std::unique_ptr<Action> action, float rate);
std::unique_ptr<Action> easeOut(std::unique_ptr<Action> action, float rate);
std::unique_ptr<Action> easeInOut(std::unique_ptr<Action> action, float rate);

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
inline std::unique_ptr<Action> bounceIn(std::unique_ptr<Action> a) {
    return eased(easing::bounceIn, std::move(a));
}
inline std::unique_ptr<Action> bounceOut(std::unique_ptr<Action> a) {
    return eased(easing::bounceOut, std::move(a));
}
inline std::unique_ptr<Action> bounceInOut(std::unique_ptr<Action> a) {
    return eased(easing::bounceInOut, std::move(a));
}
inline std::unique_ptr<Action> sineIn(std::unique_ptr<Action> a) {
    return eased(easing::sineIn, std::move(a));
}
inline std::unique_ptr<Action> sineOut(std::unique_ptr<Action> a) {
    return eased(easing::sineOut, std::move(a));
}
inline std::unique_ptr<Action> sineInOut(std::unique_ptr<Action> a) {
    return eased(easing::sineInOut, std::move(a));
}
inline std::unique_ptr<Action> exponentialIn(std::unique_ptr<Action> a) {
    return eased(easing::exponentialIn, std::move(a));
}
inline std::unique_ptr<Action> exponentialOut(std::unique_ptr<Action> a) {
    return eased(easing::exponentialOut, std::move(a));
}
inline std::unique_ptr<Action> exponentialInOut(std::unique_ptr<Action> a) {
    return eased(easing::exponentialInOut, std::move(a));
}

}  // namespace engine
