#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/app/application.h"

namespace platform {

/// Turns the desktop's pointers into the game's fingers: the mouse is finger 0, and each finger on a touch screen
/// takes the lowest number from 1 that is free. Points are given from 0 to 1 across the window from its top left
/// corner, and reach the game in design points, y up. A move or a lift of a pointer that is not down is dropped.
class Touches {
public:
    static constexpr int kMouse = 0;

    explicit Touches(engine::Application& application) : application_(application) {}

    void mouse(engine::TouchPhase phase, float x, float y);
    /// `device` is the touch screen's own name for the finger.
    void finger(std::int64_t device, engine::TouchPhase phase, float x, float y);
    /// Ends every pointer that is down as cancelled, where it was last.
    void cancelAll();
    /// Once a frame, for a mouse button let go while the window was away: the desktop may never tell that release,
    /// and then takes the button for held and tells nothing of the next press. `eventsHoldIt` is whether its events
    /// say that the left button is held; `reallyHeld` asks the pointer itself, and is called only while the events
    /// say so and the mouse is not down here. A press that no event tells begins at (x, y), and its release, which
    /// the events do tell, ends it.
    void checkMouseButton(bool eventsHoldIt, const std::function<bool()>& reallyHeld, float x, float y);

    static engine::Vec2 toDesign(float x, float y);

private:
    void send(engine::TouchPhase phase, int finger, engine::Vec2 point);

    engine::Application& application_;
    std::map<int, engine::Vec2> down_;
    std::map<std::int64_t, int> numbers_;
    bool releaseLost_ = false;  // The events hold the mouse button that is really up.
};

}  // namespace platform
