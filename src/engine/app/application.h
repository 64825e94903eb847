#pragma once

#include "engine/core/geometry.h"

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };

/// The back key's code, as the game's key handlers see it.
constexpr int kBackKey = 6;

/// What the desktop shell (or the scripted player) drives: one call for each thing that happens to the program.
/// Points are in design space (0..1024 x 0..768, y up), already mapped from the window.
class Application {
public:
    virtual ~Application() = default;

    virtual void launched() = 0;
    /// One frame: `seconds` since the last, as measured; the engine splits or caps long steps itself.
    virtual void frame(float seconds) = 0;
    /// Draws the current frame, without presenting it: the shell presents it, and the scripted player can skip
    /// drawing or read the frame back instead.
    virtual void draw() = 0;
    virtual void touch(TouchPhase phase, int finger, Vec2 point) = 0;
    virtual void keyReleased(int code) = 0;
    virtual void acceleration(float x, float y, float z) = 0;
    virtual void enteredBackground() = 0;
    virtual void enteredForeground() = 0;
    /// The window's drawable area changed.
    virtual void resized(Size drawablePixels) = 0;
    /// True once the game has asked to end.
    virtual bool finished() const = 0;
};

}  // namespace engine
