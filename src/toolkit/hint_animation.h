#pragma once

// The hint layer of a game scene: a hand that slides or blinks, a pulsing ring, a tapping hand and a bobbing arrow.
// Each waits far off-screen while idle; every start first stops what its sprite was doing.

#include <memory>

#include "engine/core/geometry.h"
#include "engine/scene/scene.h"

namespace engine {
class Sprite;
}

/// A ring that pulses on `position` without end, from `firstScale` on, and fades in at the end of `delay`; `z` among
/// its siblings. It serves the hint layer's own ring and the rings that a scene keeps beside it.
void showRingHint(engine::Sprite& ring, engine::Vec2 position, float delay, float firstScale, int z);
/// Stops the ring and hides it out of the way.
void hideRingHint(engine::Sprite& ring);

class HintAnimation : public engine::Layer {
public:
    static constexpr const char* kHandPicture = "Common_Indication_Hand.png";
    static constexpr const char* kRingPicture = "Common_Indication_Round.png";
    static constexpr const char* kArrowPicture = "Common_ArrowIndication.png";
    /// The hand's centre sits this far right of the point it shows: its fingertip is there.
    static constexpr float kFingertipOffset = 50;
    static constexpr engine::Vec2 kBuiltAway{1000000, 1000000};
    static constexpr engine::Vec2 kHiddenAway{10000, 100000};
    static constexpr engine::Vec2 kParked{10000, 10000};

    static std::unique_ptr<HintAnimation> create() { return std::make_unique<HintAnimation>(); }
    HintAnimation();

    /// The hand slides from (fromX, fromY) to (toX, toY) `repeat` times (taken as unsigned), `moveSeconds` a slide.
    void OneWayHintAnimation(float delay, float fromX, float fromY, float toX, float toY, int repeat, int moveSeconds);
    /// Stops and parks all four.
    void HideHint();
    /// The ring pulses on `position` without end, seen from the end of `delay`.
    void RoundHint(engine::Vec2 position, float delay);
    void HideRoundHint();
    /// The arrow, turned by `rotation`, bobs at `position` toward `direction` 0..7 (down, up, right, left, down-left,
    /// up-right, down-right, up-left); any other direction stands still.
    void ShowArrowHint(engine::Vec2 position, float rotation, float delay, int direction);
    void HideArrowHint();
    /// The tap hand, its top-left corner on `position`, pulses from the end of `delay`.
    void ShowTapHintHand(engine::Vec2 position, float rotation, float delay);
    /// The hand blinks `times` times on `position`.
    void BlinkHint(engine::Vec2 position, int times);

    /// The ring, whose box a scene may use as a drop target.
    engine::Sprite* ring() const { return ring_; }
    engine::Sprite* hand() const { return hand_; }
    engine::Sprite* tapHand() const { return tapHand_; }
    engine::Sprite* arrow() const { return arrow_; }

private:
    engine::Sprite* hand_;
    engine::Sprite* ring_;
    engine::Sprite* tapHand_;
    engine::Sprite* arrow_;
};
