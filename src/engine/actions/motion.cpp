// Waits, moves and jumps.
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

class Wait : public Action {
public:
    using Action::Action;
};

// Moves add up: what else moved the node since the last step is carried along.
class Move : public Action {
public:
    Move(float seconds, Vec2 vector, bool absolute, float height = 0, int jumps = 0)
        : Action(seconds), vector_(vector), absolute_(absolute), height_(height), jumps_(jumps) {}

    void update(float progress) override {
        Node& node = *target();
        // What others moved since the last update joins the drift. On a move from 0 to 100 that
        // set 50 at progress 0.5, a push to 55 by another move makes the drift 5, and progress 0.6
        // gives 65.
        drift_ += node.position() - last_;
        Vec2 at = mix(from_, to_, progress) + drift_;
        if (jumps_ > 0) {
            // A hop is a parabola, 0 at its ends and height_ halfway: with 2 jumps, progress 0.25
            // gives hop 0.5 and 4 * 0.5 * 0.5 = 1. Progress 1 gives hop 0, so the node lands.
            const float hop = std::fmod(progress * jumps_, 1.0f);
            at.y += height_ * 4 * hop * (1 - hop);
        }
        node.setPosition(at);
        // Includes the hop's height, so that the next update does not take it for drift.
        last_ = at;
    }

protected:
    void start() override {
        from_ = last_ = target()->position();
        to_ = absolute_ ? vector_ : from_ + vector_;
        drift_ = {};
    }

private:
    Vec2 vector_;
    bool absolute_;
    float height_;
    int jumps_;
    Vec2 from_;
    Vec2 to_;
    Vec2 last_;
    Vec2 drift_;
};

}  // namespace

std::unique_ptr<Action> wait(float seconds) {
    return std::make_unique<Wait>(seconds);
}

std::unique_ptr<Action> moveTo(float seconds, Vec2 position) {
    return std::make_unique<Move>(seconds, position, true);
}

std::unique_ptr<Action> moveBy(float seconds, Vec2 offset) {
    return std::make_unique<Move>(seconds, offset, false);
}

std::unique_ptr<Action> jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return std::make_unique<Move>(seconds, offset, false, height, jumps);
}

}  // namespace engine
