#include "finger.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "player.h"
#include "toolkit/hint_animation.h"

namespace playtest {

using engine::TouchPhase;
using engine::Vec2;

namespace {

constexpr int kRouteFinger = 1;
constexpr float kRockPeriod = 0.2f;  // A held finger moves a point down and back this often.

}  // namespace

Finger::Finger(Player& player, std::function<void()> afterMove) : player_(player), afterMove_(std::move(afterMove)) {}

Finger::~Finger() {
    // No frame is played here: the finger may be lifted while a failure or a screen change unwinds the route.
    if (down_) player_.director().touch(TouchPhase::ended, kRouteFinger, at_);
}

void Finger::down(Vec2 point) {
    at_ = point;
    down_ = true;
    player_.director().touch(TouchPhase::began, kRouteFinger, point);
    player_.wait(Player::kStep);
    if (afterMove_) afterMove_();
}

void Finger::move(Vec2 to) {
    at_ = to;
    player_.director().touch(TouchPhase::moved, kRouteFinger, at_);
    player_.wait(Player::kStep);
    if (afterMove_) afterMove_();
}

void Finger::slide(Vec2 to, float seconds) {
    const Vec2 from = at_;
    const int frames = std::max(1, static_cast<int>(std::ceil(seconds / Player::kStep)));
    for (int i = 1; i <= frames; ++i) move(engine::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
}

void Finger::hold(float seconds) {
    const Vec2 still = at_;
    for (float held = 0; held < seconds; held += Player::kStep)
        move(still + Vec2{0, std::fmod(held, kRockPeriod) < kRockPeriod / 2 ? 1.0f : 0.0f});
}

void Finger::up() {
    down_ = false;
    player_.director().touch(TouchPhase::ended, kRouteFinger, at_);
    player_.wait(Player::kStep);
}

std::optional<Slide> watchHand(Player& player, const HintAnimation& hints, float timeout) {
    const engine::Sprite& hand = *hints.hand();
    // Idle, the hand waits far off-screen; between slides it waits unseen, or see-through, where the next sets off.
    auto near = [](Vec2 at) { return std::abs(at.x) < 2000 && std::abs(at.y) < 2000; };
    auto showing = [&] { return hand.isVisible() && hand.opacity() > 0 && near(hand.position()); };
    auto fingertip = [&](Vec2 at) { return hints.toWorld(at - Vec2{HintAnimation::kFingertipOffset, 0}); };
    const float started = player.playedSeconds();
    auto late = [&] { return player.playedSeconds() - started > timeout || !player.scene(); };

    while (!late() && showing()) player.wait(Player::kStep);  // Its start was not seen.
    std::optional<Vec2> waitingAt;
    while (!late() && !showing()) {
        waitingAt = near(hand.position()) ? std::optional(hand.position()) : std::nullopt;
        player.wait(Player::kStep);
    }
    if (late()) return std::nullopt;
    const Vec2 from = waitingAt.value_or(hand.position());
    Vec2 last = hand.position(), before = last;
    while (!late() && showing()) {
        before = last;
        last = hand.position();
        player.wait(Player::kStep);
    }
    if (late()) return std::nullopt;
    // The hand vanishes in the frame in which it arrives: its end lies one frame's step beyond the last seen place.
    return Slide{fingertip(from), fingertip(last + (last - before))};
}

}  // namespace playtest
