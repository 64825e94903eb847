#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/geometry.h"

namespace playtest {

/// Random play: taps, drags, long presses, second fingers, the back key, short trips to the background and long stays
/// on the home screen, fed to the game one frame at a time through the same calls as the shell's. The back key and
/// the background also come in the middle of a gesture, with a finger down. Half of its touches aim at things that
/// can be touched.
class Monkey {
public:
    /// `targets` lists points worth touching in the current scene (buttons, pictures); it may give none.
    Monkey(std::uint64_t seed, std::function<std::vector<engine::Vec2>()> targets);

    /// Plays for one frame of `seconds`.
    void frame(engine::Application& game, float seconds);
    /// Lifts any finger that is down and returns from the background, so that a route can take over.
    void finish(engine::Application& game);

private:
    enum class Gesture { none, tap, drag, longPress, secondFinger, rest, background };
    struct Finger {
        int id = 0;
        engine::Vec2 point;
        bool down = false;
    };

    std::mt19937_64 random_;
    std::function<std::vector<engine::Vec2>()> targets_;
    Gesture gesture_ = Gesture::none;
    float left_ = 0;  // Seconds until the gesture's next step.
    engine::Vec2 velocity_;
    Finger first_{1};
    Finger second_{2};
    bool inBackground_ = false;
    int nextFinger_ = 1;

    void begin(engine::Application& game);
    void end(engine::Application& game);
    /// The back key, or the background, with a finger down.
    void interrupt(engine::Application& game);
    engine::Vec2 somewhere();
    float between(float low, float high);
    void press(engine::Application& game, Finger& finger, engine::Vec2 point);
    void lift(engine::Application& game, Finger& finger);
};

}  // namespace playtest
