#include <gtest/gtest.h>

#include "candy_stage.h"
#include "engine/scene/sprite.h"
#include "levels/level7/candy_sorting_scene.h"

namespace {

using candy_shop::kindOf;
using engine::Vec2;

constexpr float kLift = 104;  // A carried candy rides this far above the finger.

class CandySorting : public candy_testing::CandyStage<phase7_candyView1> {
protected:
    phase7_candyView1& sorting() { return *layer_; }
    Vec2 candyAt(int candy) { return sorting().candy(candy)->position(); }
    Vec2 startOf(int candy) { return sorting().homeSpot(sorting().startSpot(candy)); }
    /// Where the finger goes for the candy it carries to touch the tray of `kind`.
    static Vec2 fingerOnTray(int kind) {
        const Vec2 tray = phase7_candyView1::dropArea(kind).centre();
        return {tray.x, tray.y - kLift};
    }
    /// After the drop-in, with the candies on their start spots.
    void settle() { seconds(1.5f); }
    void sort(int candy) {
        press(candyAt(candy));
        moveTo(fingerOnTray(kindOf(candy)));
        lift(fingerOnTray(kindOf(candy)));
        seconds(0.9f);
    }
};

TEST_F(CandySorting, ACandyOnItsOwnTraySettlesAtOnceAndOneOnAnotherFliesBackAtTheRelease) {
    enter();
    settle();
    const int candy = 30;
    press(candyAt(candy));
    moveTo(fingerOnTray(kindOf(candy) % 8 + 1));
    EXPECT_FALSE(sorting().isPlaced(candy));
    EXPECT_EQ(sorting().heldCandy(), candy);
    lift(fingerOnTray(kindOf(candy) % 8 + 1));
    seconds(0.4f);
    EXPECT_EQ(candyAt(candy), startOf(candy));
    EXPECT_EQ(sorting().candy(candy)->localZOrder(), phase7_candyView1::kMixedZ);
    EXPECT_EQ(device_.count("TOOL BACK IN PANNEL.mp3"), 1);

    seconds(0.5f);
    press(candyAt(candy));
    moveTo(fingerOnTray(kindOf(candy)));
    EXPECT_TRUE(sorting().isPlaced(candy)) << "placed while the finger is still down";
    EXPECT_EQ(candyAt(candy), sorting().homeSpot(candy));
    EXPECT_EQ(sorting().heldCandy(), 0);
    EXPECT_EQ(device_.count("put sound.mp3"), 1);
    lift(fingerOnTray(kindOf(candy)));
    seconds(1);
    press(candyAt(candy));
    EXPECT_NE(sorting().heldCandy(), candy) << "a sorted candy cannot be picked again";
}

// The sign of the carried candy's kind pulses; the placement ends the pulse with the sign back at its size, the finger
// still down, for every kind.
TEST_F(CandySorting, APlacementPutsItsSignBackToItsSize) {
    enter();
    settle();
    for (int kind = 1; kind <= candy_shop::kKinds; ++kind) {
        SCOPED_TRACE(kind);
        int candy = candy_shop::kFirstMixed;
        while (kindOf(candy) != kind) ++candy;
        press(candyAt(candy));
        seconds(0.3f);  // Mid-pulse.
        moveTo(fingerOnTray(kind));
        ASSERT_TRUE(sorting().isPlaced(candy));
        EXPECT_FLOAT_EQ(sorting().plate(kind)->scale(), 1);
        lift(fingerOnTray(kind));
        seconds(0.9f);
    }
}

TEST_F(CandySorting, ANewPickAfterALostLiftSendsTheHeldCandyBack) {
    enter();
    settle();
    const int candy = 40;
    press(candyAt(candy));
    moveTo({512, 650});
    // The lift comes while input is off, and so never arrives; the next touch lands on the empty wall.
    liftUnheard({512, 650});
    press({80, 700});
    EXPECT_EQ(sorting().heldCandy(), 0);
    seconds(0.4f);
    EXPECT_EQ(candyAt(candy), startOf(candy));
    lift({80, 700});
    seconds(0.6f);
    sort(candy);
    EXPECT_TRUE(sorting().isPlaced(candy)) << "the candy sent back can still be sorted";
}

TEST_F(CandySorting, ACandyCaughtOnItsWayBackStaysInTheHand) {
    enter();
    settle();
    const int candy = 33;
    press(candyAt(candy));
    moveTo({512, 650});
    seconds(0.6f);
    lift({512, 650});
    // Its lock lifts 0.8 s after the pick, while it still flies back for 0.3 s from the release.
    seconds(0.22f);
    ASSERT_NE(candyAt(candy), startOf(candy));
    const Vec2 caught = candyAt(candy);
    press(caught - Vec2{0, 0});
    ASSERT_EQ(sorting().heldCandy(), candy);
    const Vec2 finger{300, 600};
    moveTo(finger);
    seconds(0.3f);
    EXPECT_EQ(candyAt(candy), (Vec2{finger.x, finger.y + kLift}));
    EXPECT_EQ(sorting().candy(candy)->localZOrder(), phase7_candyView1::kHeldZ);
}

TEST_F(CandySorting, TheTwentySecondCandyLeadsToTheCandyBags) {
    enter();
    settle();
    for (int candy = candy_shop::kFirstMixed; candy <= candy_shop::kCandies; ++candy) {
        // The lowest-numbered candy under the finger is taken: sort whichever that is until this one is done.
        for (int tries = 0; !sorting().isPlaced(candy) && tries < 30; ++tries) {
            press(candyAt(candy));
            const int held = sorting().heldCandy();
            if (held != 0) moveTo(fingerOnTray(kindOf(held)));
            lift(candyAt(candy));
            seconds(0.9f);
        }
        ASSERT_TRUE(sorting().isPlaced(candy));
    }
    EXPECT_EQ(sorting().placedCount(), candy_shop::kMixed);
    seconds(3.8f);  // The last candy settled 0.9 s ago; the bags come 4.9 s after it.
    EXPECT_FALSE(asked(Screen::candyBags));
    seconds(0.4f);
    EXPECT_TRUE(asked(Screen::candyBags));
}

}  // namespace
