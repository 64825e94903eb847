#pragma once

// A finger that stays down while the route looks at what it holds, as a child's does, and the hint hand's slide that
// it follows.

#include <functional>
#include <optional>

#include "engine/core/geometry.h"

class HintAnimation;

namespace playtest {

class Player;

/// Goes down, slides one move a frame, rocks in place and lifts, on the route's finger. A finger still down when it
/// goes out of scope is lifted.
class Finger {
public:
    /// `afterMove` runs after every frame that the finger goes down or moves in, for a route that gives up on its
    /// screen as soon as the screen is gone (it may throw).
    explicit Finger(Player& player, std::function<void()> afterMove = {});
    ~Finger();
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;

    void down(engine::Vec2 point);
    /// Along a straight line to `to`, in `seconds` rounded up to whole frames.
    void slide(engine::Vec2 to, float seconds);
    /// Keeps the finger where it is, rocking it a little.
    void hold(float seconds);
    void up();

private:
    Player& player_;
    std::function<void()> afterMove_;
    engine::Vec2 at_;
    bool down_ = false;

    void move(engine::Vec2 to);
};

/// The slide that a hint hand shows, from where it sets off to where it ends, where its fingertip points.
struct Slide {
    engine::Vec2 from, to;
};

/// Watches the hand of `hints` slide once from its start; a slide under way is let go by. Nothing when no whole
/// slide shows within `timeout` seconds, or the scene goes.
std::optional<Slide> watchHand(Player& player, const HintAnimation& hints, float timeout);

}  // namespace playtest
