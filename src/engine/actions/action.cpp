#include "engine/actions/action.h"

namespace engine {
namespace {

// Sums of frame steps miss a duration by a rounding error; within this an action counts as finished.
constexpr double kTimeSlack = 1e-6;

}  // namespace

void Action::update(float) {}

void Action::begin(Node& target) {
    target_ = &target;
    elapsed_ = 0;
    started_ = true;
    ended_ = false;
    done_ = false;
    start();
}

void Action::step(float seconds) {
    elapsed_ += seconds;
    if (elapsed_ >= duration_ - kTimeSlack) {
        done_ = true;
        update(1);
    } else {
        update(static_cast<float>(elapsed_ / duration_));
    }
}

void Action::end() {
    if (ended_) return;
    ended_ = true;
    if (started_) stop();
}

}  // namespace engine
