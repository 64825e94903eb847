/*
 * Turns a seeded random stream into touch, key and background calls for the game. Each call of
 * frame() starts a gesture through begin() when none runs, counts `left_` down, sends the
 * gesture's moves and closes it through end(). What a gesture opens, such as a finger held down or
 * a stay in the background, lives in the members between frames until end() undoes it. The draws
 * share one generator, so adding or reordering a draw changes the play that follows for a given
 * seed.
 */
#include "monkey.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace playtest {
namespace {

using engine::TouchPhase;
using engine::Vec2;

// How often each gesture is chosen, out of the sum.
struct Weight {
    int tap, drag, longPress, secondFinger, rest, back, background, home;
};
// Filled by position, so the order must follow the fields. The sum is 102, which makes a tap come
// up in 40 of 102 gestures, about 39%.
constexpr Weight kWeights{40, 26, 8, 8, 12, 3, 3, 2};
// The chance, in each frame of a gesture, that the back key or the background comes while a finger is down.
constexpr unsigned kInterruptEvery = 400;

Vec2 clampToScreen(Vec2 point) {
    return {std::clamp(point.x, 0.f, engine::kDesignSize.width), std::clamp(point.y, 0.f, engine::kDesignSize.height)};
}

}  // namespace

Monkey::Monkey(std::uint64_t seed, std::function<std::vector<Vec2>()> targets)
    : random_(seed ^ 0x6d6f6e6b6579ull), targets_(std::move(targets)) {}

float Monkey::between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
}

Vec2 Monkey::somewhere() {
    // `targets_` is tested first because calling an empty std::function throws. An empty list
    // falls through to a point anywhere on the screen.
    if (targets_ && random_() % 2 == 0) {
        const std::vector<Vec2> points = targets_();
        if (!points.empty())
            return clampToScreen(points[random_() % points.size()] + Vec2{between(-20, 20), between(-20, 20)});
    }
    return {between(0, engine::kDesignSize.width), between(0, engine::kDesignSize.height)};
}

void Monkey::press(engine::Application& game, Finger& finger, Vec2 point) {
    // Every press takes a fresh id, so a later touch is never taken for the continuation of an
    // earlier one.
    finger.id = nextFinger_++;
    finger.point = point;
    finger.down = true;
    game.touch(TouchPhase::began, finger.id, point);
}

void Monkey::lift(engine::Application& game, Finger& finger) {
    // end() lifts both fingers whatever the gesture was, so a finger that never went down must
    // send nothing.
    if (!finger.down) return;
    finger.down = false;
    game.touch(random_() % 16 == 0 ? TouchPhase::cancelled : TouchPhase::ended, finger.id, finger.point);
}

void Monkey::begin(engine::Application& game) {
    const std::array<int, 8> weights{kWeights.tap,  kWeights.drag, kWeights.longPress,  kWeights.secondFinger,
                                     kWeights.rest, kWeights.back, kWeights.background, kWeights.home};
    const int sum = std::accumulate(weights.begin(), weights.end(), 0);
    // `pick` is from 0 to 101, and the loop takes weights off until it falls inside one. A pick of
    // 70 becomes 30, then 4, which is below 8: choice 2, the long press. The array, the weights
    // and the cases below must keep the same order.
    int pick = static_cast<int>(random_() % static_cast<std::uint64_t>(sum));
    std::size_t choice = 0;
    while (pick >= weights[choice]) pick -= weights[choice++];

    switch (choice) {
        case 0:
            gesture_ = Gesture::tap;
            press(game, first_, somewhere());
            left_ = between(0.02f, 0.25f);
            break;
        case 1:
            gesture_ = Gesture::drag;
            press(game, first_, somewhere());
            // The speed that would reach a second random point in 0.2 to 1.5 s. The drag's length
            // in time is drawn separately, so it may stop short of that point or run past it.
            velocity_ = (somewhere() - first_.point) * (1 / between(0.2f, 1.5f));
            left_ = between(0.2f, 1.5f);
            break;
        case 2:
            gesture_ = Gesture::longPress;
            press(game, first_, somewhere());
            left_ = between(0.6f, 3.0f);
            break;
        case 3:
            // Only the first finger goes down here; frame() adds the second one later.
            gesture_ = Gesture::secondFinger;
            press(game, first_, somewhere());
            left_ = between(0.1f, 1.2f);
            break;
        case 4:
            gesture_ = Gesture::rest;
            left_ = between(0.1f, 2.0f);
            break;
        case 5:
            gesture_ = Gesture::rest;
            game.keyReleased(engine::kBackKey);
            left_ = between(0.05f, 1.0f);
            break;
        case 6:
            gesture_ = Gesture::background;
            game.enteredBackground();
            inBackground_ = true;
            left_ = between(0.1f, 2.0f);
            break;
        default:  // The home key: the child plays with something else for a while.
            gesture_ = Gesture::background;
            game.enteredBackground();
            inBackground_ = true;
            left_ = between(5.0f, 40.0f);
            break;
    }
}

// The gesture goes on afterwards. `inBackground_` keeps a second interruption from entering the
// background twice.
void Monkey::interrupt(engine::Application& game) {
    if (random_() % 2 == 0) {
        game.keyReleased(engine::kBackKey);
    } else if (!inBackground_) {
        game.enteredBackground();
        inBackground_ = true;
    }
}

void Monkey::end(engine::Application& game) {
    lift(game, second_);
    lift(game, first_);
    if (inBackground_) {
        game.enteredForeground();
        inBackground_ = false;
    }
    gesture_ = Gesture::none;
}

void Monkey::frame(engine::Application& game, float seconds) {
    if (gesture_ == Gesture::none) begin(game);
    left_ -= seconds;
    switch (gesture_) {
        case Gesture::drag:
            // The clamped point is stored, so the next move and the final lift continue from where
            // the finger really is.
            first_.point = clampToScreen(first_.point + velocity_ * seconds);
            game.touch(TouchPhase::moved, first_.id, first_.point);
            break;
        case Gesture::longPress:
            if (random_() % 8 == 0) game.touch(TouchPhase::moved, first_.id, first_.point + Vec2{between(-2, 2), 0});
            break;
        case Gesture::secondFinger:
            // A chance of one in six per frame, so a short gesture may end without its second
            // finger.
            if (!second_.down && random_() % 6 == 0) press(game, second_, somewhere());
            if (second_.down) game.touch(TouchPhase::moved, second_.id, second_.point + Vec2{between(-8, 8), 0});
            break;
        default: break;
    }
    // The draw is made only while a finger is down. A drag of 60 frames is interrupted about 14%
    // of the time.
    if ((first_.down || second_.down) && random_() % kInterruptEvery == 0) interrupt(game);
    if (left_ <= 0) end(game);
}

void Monkey::finish(engine::Application& game) {
    end(game);
}

}  // namespace playtest
