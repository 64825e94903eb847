#pragma once

#include <functional>

#include "engine/core/geometry.h"

namespace engine {

/// One finger on the screen, in design points.
struct Touch {
    int finger = 0;
    Vec2 location;
    Vec2 previous;  // Where the last delivered event left it.
    Vec2 start;
};

/// Gets one finger at a time. Only a listener whose began handler returns true hears the rest of that touch.
struct TouchListener {
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    /// A touch that the system took away; without this handler it is an end.
    std::function<void(const Touch&)> onCancelled;
    /// Only menus swallow: the listeners behind one that claims the touch hear nothing of it.
    bool swallows = false;
    /// The finger lifted while input was off. Nothing was delivered, but a pressed control must let go.
    std::function<void()> onLetGo;
};

struct KeyListener {
    std::function<void(int code)> onReleased;
};

struct AccelerationListener {
    std::function<void(float x, float y, float z)> onAcceleration;
};

using ListenerId = unsigned;

}  // namespace engine
