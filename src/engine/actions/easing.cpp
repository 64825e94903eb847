#include "engine/actions/easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace easing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

}  // namespace

// Written so that 1 gives 1 exactly: (s + 1) t - s would round off at t = 1.
float backIn(float t) {
    return t * t * (t + kBackOvershoot * (t - 1));
}

float backOut(float t) {
    return 1 - backIn(1 - t);
}

float backInOut(float t) {
    return t < 0.5f ? backIn(2 * t) / 2 : 1 - backIn(2 - 2 * t) / 2;
}

float elasticIn(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const float shift = kElasticPeriod / 4;
    return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - shift) * 2 * kPi / kElasticPeriod);
}

float elasticOut(float t) {
    return 1 - elasticIn(1 - t);
}

float elasticInOut(float t) {
    return t < 0.5f ? elasticIn(2 * t) / 2 : 1 - elasticIn(2 - 2 * t) / 2;
}

// As a ball dropped onto the target: one fall and three smaller hops.
float bounceOut(float t) {
    constexpr float kSpring = 7.5625f;
    if (t >= 1) return 1;  // The last hop's sum lands a rounding error off 1.
    if (t < 1 / 2.75f) return kSpring * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return kSpring * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return kSpring * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return kSpring * t * t + 0.984375f;
}

}  // namespace easing

namespace {

class Eased : public Action {
public:
    Eased(EasingCurve curve, std::unique_ptr<Action> inner)
        : Action(inner->duration()), curve_(curve), inner_(std::move(inner)) {}

    void update(float progress) override { inner_->update(curve_(progress)); }

protected:
    void start() override { inner_->begin(*target()); }
    void stop() override { inner_->end(); }

private:
    EasingCurve curve_;
    std::unique_ptr<Action> inner_;
};

}  // namespace

std::unique_ptr<Action> eased(EasingCurve curve, std::unique_ptr<Action> action) {
    return std::make_unique<Eased>(curve, std::move(action));
}

}  // namespace engine
