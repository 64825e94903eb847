/*
 * Checks the hint sprites (sliding hand, tap hand, ring and arrow) by starting a hint, letting
 * game time run and sampling position, opacity, visibility and scale. Hidden sprites are kept and
 * reused, so the tests also look at the state that one hint leaves for the next. Sampling times
 * sit shortly before and after each expected step, which ties them to the delays and durations
 * passed in.
 */
#include "toolkit/hint_animation.h"

#include "engine/scene/sprite.h"
#include "toolkit_stage.h"

namespace toolkit_testing {
namespace {

class HintAnimationTest : public ToolkitStage {
protected:
    // The scene owns the hint node; hint_ is a plain pointer that stays valid while that scene
    // lives.
    HintAnimationTest() { hint_ = show(std::make_unique<engine::Scene>()).add(HintAnimation::create(), 50); }
    HintAnimation* hint_;
};

TEST_F(HintAnimationTest, EverythingWaitsOutOfSightAfterBuilding) {
    EXPECT_EQ(hint_->hand()->position(), HintAnimation::kBuiltAway);
    EXPECT_EQ(hint_->hand()->opacity(), 0);
    EXPECT_EQ(hint_->ring()->opacity(), 0);
    EXPECT_FALSE(hint_->tapHand()->isVisible());
    EXPECT_EQ(hint_->tapHand()->anchor(), (engine::Vec2{0, 1}));
    EXPECT_EQ(hint_->arrow()->position(), HintAnimation::kParked);
    EXPECT_EQ(hint_->arrow()->localZOrder(), 20);
}

TEST_F(HintAnimationTest, TheHandSlidesWithItsFingertipOnThePointsAndIsParkedAfterTheLastSlide) {
    // Waits 0.5 s, then makes two slides of one second each from (100, 200) to (400, 300). The
    // sprite stands 50 to the right of each point, so it starts at x 150 and is at x 300 half way
    // to 450.
    hint_->OneWayHintAnimation(0.5f, 100, 200, 400, 300, 2, 1);
    EXPECT_EQ(hint_->hand()->position(), (engine::Vec2{150, 200}));
    seconds(0.4f);
    EXPECT_EQ(hint_->hand()->opacity(), 0);
    seconds(0.2f);
    EXPECT_EQ(hint_->hand()->opacity(), 255);
    seconds(0.4f);  // Half way.
    EXPECT_NEAR(hint_->hand()->position().x, 300, 0.5f);
    EXPECT_NEAR(hint_->hand()->position().y, 250, 0.5f);
    seconds(0.6f);  // Back at the start, hidden for a moment.
    EXPECT_EQ(hint_->hand()->position(), (engine::Vec2{150, 200}));
    EXPECT_FALSE(hint_->hand()->isVisible());
    seconds(0.2f);
    EXPECT_TRUE(hint_->hand()->isVisible());
    // Now 2.85 s after the start: the second slide is over, but parking has to wait for the pause
    // that follows it.
    seconds(1.05f);  // The second slide's pause.
    EXPECT_NE(hint_->hand()->position(), HintAnimation::kParked);
    seconds(0.15f);
    EXPECT_EQ(hint_->hand()->position(), HintAnimation::kParked);
    // Parking only moves the hand; its opacity stays at 255.
    EXPECT_EQ(hint_->hand()->opacity(), 255);
}

TEST_F(HintAnimationTest, AHintHiddenInThePauseBetweenSlidesShowsItsHandWhenAskedAgain) {
    hint_->OneWayHintAnimation(0, 100, 200, 400, 300, 1000, 1);
    // The one-second slide has just ended and the hand is switched off through its visible flag,
    // not through its opacity.
    seconds(1.1f);
    ASSERT_FALSE(hint_->hand()->isVisible());
    hint_->HideHint();
    // The new start has to set the visible flag again, otherwise the hand would reach opacity 255
    // and still not be seen.
    hint_->OneWayHintAnimation(0.5f, 100, 200, 400, 300, 1000, 1);
    seconds(0.4f);
    EXPECT_EQ(hint_->hand()->opacity(), 0);
    seconds(0.3f);
    EXPECT_EQ(hint_->hand()->opacity(), 255);
    EXPECT_TRUE(hint_->hand()->isVisible());
}

TEST_F(HintAnimationTest, AStartRestartsItsSpriteFromTheFirstStep) {
    hint_->OneWayHintAnimation(0, 100, 100, 500, 100, 1000, 1);
    seconds(0.5f);
    hint_->OneWayHintAnimation(0.2f, 600, 400, 700, 400, 1000, 1);
    // The hand jumps to the new start at once, 600 + 50 = 650, before its 0.2 s delay has passed.
    EXPECT_EQ(hint_->hand()->position(), (engine::Vec2{650, 400}));
    seconds(0.1f);
    // Were the first slide still running, it would have pulled the hand back toward x 150 to 550
    // by now.
    EXPECT_EQ(hint_->hand()->position(), (engine::Vec2{650, 400}));  // Still waiting: the old slide is gone.
}

TEST_F(HintAnimationTest, TheRingPulsesOnItsSpotAboveTheOthersAndCanBeReached) {
    // With a delay of 0.5 s the ring is placed at once but stays clear at 0.3 s and is opaque at
    // 0.6 s.
    hint_->RoundHint({300, 300}, 0.5f);
    EXPECT_EQ(hint_->ring()->position(), (engine::Vec2{300, 300}));
    EXPECT_EQ(hint_->ring()->localZOrder(), 100000);
    seconds(0.3f);
    EXPECT_EQ(hint_->ring()->opacity(), 0);
    EXPECT_LT(hint_->ring()->scale(), 1);
    seconds(0.3f);
    EXPECT_EQ(hint_->ring()->opacity(), 255);
    EXPECT_TRUE(hint_->ring()->boundingBox().contains({300, 300}));
    hint_->HideRoundHint();
    EXPECT_EQ(hint_->ring()->position(), HintAnimation::kHiddenAway);
    EXPECT_EQ(hint_->ring()->opacity(), 0);
    // Hiding also moves the ring, so a hit test on its bounding box no longer succeeds at the old
    // spot.
    EXPECT_FALSE(hint_->ring()->boundingBox().contains({300, 300}));
}

TEST_F(HintAnimationTest, TheArrowBobsTowardItsDirection) {
    struct Case {
        int direction;
        engine::Vec2 offset;
    };
    // Directions 0 to 3 are down, up, right and left, 4 to 7 the diagonals. Values outside that
    // range, here 8 and -1, still show the arrow, but without movement.
    const Case cases[] = {{0, {0, -15}}, {1, {0, 15}},   {2, {15, 0}},   {3, {-15, 0}}, {4, {-15, -15}},
                          {5, {15, 15}}, {6, {15, -15}}, {7, {-15, 15}}, {8, {0, 0}},   {-1, {0, 0}}};
    const engine::Vec2 spot{400, 400};
    for (const Case& c : cases) {
        hint_->ShowArrowHint(spot, 90, 0.2f, c.direction);
        EXPECT_EQ(hint_->arrow()->rotation(), 90);
        seconds(0.1f);
        EXPECT_EQ(hint_->arrow()->position(), HintAnimation::kParked) << c.direction;
        // 0.7 s after the call: the 0.2 s delay plus half a second to the far end. Direction 4
        // puts the arrow at (385, 385).
        seconds(0.6f);  // At the far end of the first bob.
        EXPECT_NEAR(hint_->arrow()->position().x, spot.x + c.offset.x, 0.5f) << c.direction;
        EXPECT_NEAR(hint_->arrow()->position().y, spot.y + c.offset.y, 0.5f) << c.direction;
        // Sends the arrow back to kParked, which the next case needs for its check during the
        // delay.
        hint_->HideArrowHint();
        EXPECT_EQ(hint_->arrow()->position(), HintAnimation::kParked);
    }
}

TEST_F(HintAnimationTest, HidingLeavesTheTapHandVisibleAndTheNextTapHintHidesItUntilItsDelay) {
    hint_->ShowTapHintHand({200, 500}, 0, 0);
    seconds(0.2f);
    ASSERT_TRUE(hint_->tapHand()->isVisible());
    hint_->HideHint();
    // HideHint() only moves the tap hand away and leaves its visible flag set. The next
    // ShowTapHintHand() must therefore clear the flag, or the hand would show during its delay.
    EXPECT_TRUE(hint_->tapHand()->isVisible());
    EXPECT_EQ(hint_->tapHand()->position(), HintAnimation::kParked);
    EXPECT_EQ(hint_->hand()->position(), HintAnimation::kHiddenAway);
    hint_->ShowTapHintHand({250, 450}, 30, 0.5f);
    EXPECT_FALSE(hint_->tapHand()->isVisible());
    seconds(0.6f);
    EXPECT_TRUE(hint_->tapHand()->isVisible());
    EXPECT_EQ(hint_->tapHand()->position(), (engine::Vec2{250, 450}));
}

TEST_F(HintAnimationTest, TheHandBlinksItsCountAndIsLeftClear) {
    // Two blinks, sampled 1.5 s apart at 0.75 s and 2.25 s, both near full opacity. At 3.25 s the
    // hand is clear but still on its spot: this hint ends by fading, not by parking.
    hint_->BlinkHint({300, 300}, 2);
    seconds(0.75f);
    EXPECT_GT(hint_->hand()->opacity(), 200);
    seconds(1.5f);
    EXPECT_GT(hint_->hand()->opacity(), 200);  // The second blink.
    seconds(1.0f);
    EXPECT_EQ(hint_->hand()->opacity(), 0);
    EXPECT_EQ(hint_->hand()->position(), (engine::Vec2{300, 300}));
}

}  // namespace
}  // namespace toolkit_testing
