/*
 * Folds mouse and touch-screen input into one stream of numbered fingers for the application. Both
 * kinds of input are converted to design points and then go through send(), which keeps down_ as
 * the record of what is held and drops whatever does not fit it. numbers_ only maps a device's
 * finger to its game number.
 */
#include "platform/touches.h"

#include <algorithm>

namespace platform {

engine::Vec2 Touches::toDesign(float x, float y) {
    // A pointer held down may be dragged out of the window; it stays on the window's edge.
    x = std::clamp(x, 0.0f, 1.0f);
    y = std::clamp(y, 0.0f, 1.0f);
    return {x * engine::kDesignSize.width, (1 - y) * engine::kDesignSize.height};
}

void Touches::send(engine::TouchPhase phase, int finger, engine::Vec2 point) {
    const bool isDown = down_.contains(finger);
    if (phase == engine::TouchPhase::began) {
        if (isDown) return;
        down_[finger] = point;
    } else if (!isDown) {
        return;
    } else if (phase == engine::TouchPhase::moved) {
        down_[finger] = point;
    } else {
        down_.erase(finger);
    }
    application_.touch(phase, finger, point);
}

void Touches::mouse(engine::TouchPhase phase, float x, float y) {
    send(phase, kMouse, toDesign(x, y));
}

void Touches::finger(std::int64_t device, engine::TouchPhase phase, float x, float y) {
    auto found = numbers_.find(device);
    if (found == numbers_.end()) {
        if (phase != engine::TouchPhase::began) return;
        int number = kMouse + 1;
        // With numbers 1 and 3 taken, the search passes 1 and stops at 2.
        while (
            std::any_of(numbers_.begin(), numbers_.end(), [&](const auto& entry) { return entry.second == number; })) {
            ++number;
        }
        found = numbers_.emplace(device, number).first;
    }
    const int number = found->second;
    // The number was copied out first, because erasing leaves `found` invalid.
    if (phase == engine::TouchPhase::ended || phase == engine::TouchPhase::cancelled) numbers_.erase(found);
    send(phase, number, toDesign(x, y));
}

void Touches::cancelAll() {
    // send() erases from down_, so the loop walks a copy.
    const std::map<int, engine::Vec2> lifted = down_;
    for (const auto& [finger, point] : lifted) send(engine::TouchPhase::cancelled, finger, point);
    numbers_.clear();
}

void Touches::checkMouseButton(bool eventsHoldIt, const std::function<bool()>& reallyHeld, float x, float y) {
    if (!eventsHoldIt || down_.contains(kMouse)) {
        releaseLost_ = false;
        return;
    }
    if (!reallyHeld()) {
        releaseLost_ = true;
    } else if (releaseLost_) {
        releaseLost_ = false;
        // This enters the mouse in down_, so the next frame's check stops at its first test.
        mouse(engine::TouchPhase::began, x, y);
    }
}

}  // namespace platform
