/*
 * Plays the candy bag counter through simulated presses, moves and lifts, and checks deliveries,
 * refused candies, lost lifts, the drag hint and the way to the till. The tests enter the scene,
 * wait until it takes input, then read the wishes from the scene itself, since customers and
 * wishes are drawn at random. Candies leave the hand as soon as the move reaches the ring, before
 * the lift, so a test may check the outcome while the finger is still down. The waits follow the
 * scene's own timings and have to change with them.
 */
#include <gtest/gtest.h>

#include <set>

#include "candy_stage.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/handover.h"
#include "globals/navigation.h"
#include "levels/level7/candy_bags_scene.h"
#include "toolkit/hint_animation.h"

namespace {

using engine::Vec2;

constexpr Vec2 kOverTheRing{177, 501 - 105};  // A paw over the ring above the bag.

class CandyBags : public candy_testing::CandyStage<phase7_candyView2> {
protected:
    phase7_candyView2& bags() { return *layer_; }
    static Vec2 trayOf(int kind) {
        const candy_shop::PressArea& area = candy_shop::pressArea(kind);
        return {(area.xMin + area.xMax) / 2, (area.yMin + area.yMax) / 2};
    }
    bool wished(int kind) { return bags().wish(1) == kind || bags().wish(2) == kind || bags().wish(3) == kind; }
    // Ends at kind 4 at the latest, because three wishes can rule out three kinds at most: wishes
    // 1, 2 and 3 give 4, wishes 2, 5 and 7 give 1.
    int unwanted() {
        int kind = 1;
        while (wished(kind)) ++kind;
        return kind;
    }
    // The move does the delivering; the lift just ends the touch. The wait afterwards lets the
    // tray take a new press, so calls can follow one another directly.
    void give(int kind) {
        press(trayOf(kind));
        moveTo(kOverTheRing);
        lift(kOverTheRing);
        seconds(0.8f);
    }
    // One hidden candy is enough for false, so a false result doesn't prove that all of the tray's
    // taken candies are gone.
    bool takenShown(int kind) {
        bool shown = true;
        for (int n : candy_shop::pressArea(kind).taken) shown = shown && bags().standCandy(n)->isVisible();
        return shown;
    }
};

TEST_F(CandyBags, ADeliveryDuringTheWalkInLetsTheCustomerWalkOnToTheCounter) {
    enter();
    seconds(1.2f);  // Out of the iris; the walk-in lasts until 3 s.
    const int who = bags().currentCustomer();
    give(bags().wish(1));
    ASSERT_TRUE(bags().wishDone(1));
    // With the 1.2 s before and the 0.8 s inside give(), this reaches about 4.5 s, well past the
    // end of the walk-in. A walk cut short by the delivery would leave the customer away from the
    // stop point.
    seconds(2.5f);
    const candy_shop::Customer& c = candy_shop::customer(who);
    EXPECT_EQ(bags().customerSkeleton(who)->position(), (Vec2{c.stopX, c.stopY}));
}

TEST_F(CandyBags, APressAfterALostLiftPutsTheHeldCandiesBack) {
    enter();
    seconds(1.5f);
    const int kind = bags().wish(2);
    press(trayOf(kind));
    moveTo({600, 600});
    ASSERT_FALSE(takenShown(kind));
    // The lift comes while input is off, and so never arrives; the next touch lands on the wall, away from every tray.
    liftUnheard({600, 600});
    press({700, 700});
    EXPECT_FALSE(bags().hand(kind)->isVisible());
    EXPECT_TRUE(takenShown(kind));
    lift({700, 700});
    seconds(0.8f);
    give(kind);
    EXPECT_TRUE(bags().wishDone(2)) << "the candies put back can still be given";
}

TEST_F(CandyBags, UnwantedCandiesGoBackToTheirTrayAndCanBePressedAgain) {
    enter();
    seconds(1.5f);
    const int kind = unwanted();
    press(trayOf(kind));
    moveTo(kOverTheRing);
    EXPECT_EQ(bags().heldKind(), phase7_candyView2::kNothingHeld);
    seconds(0.3f);
    EXPECT_TRUE(takenShown(kind));
    EXPECT_FALSE(bags().hand(kind)->isVisible());
    lift(kOverTheRing);
    EXPECT_EQ(bags().deliveredCount(), 0);
    seconds(0.8f);
    press(trayOf(kind));
    EXPECT_EQ(bags().heldKind(), kind);
}

// The lift after a customer's last delivery comes while input is off; the drag hint starts over with the next customer
// all the same, as it did for the first.
TEST_F(CandyBags, TheDragHintStartsOverWithTheNextCustomer) {
    enter();
    seconds(4);
    for (int s = 1; s <= candy_shop::kWishes; ++s) give(bags().wish(s));
    seconds(7.3f);  // The next customer comes.
    // Zero deliveries prove that the count was reset for a new customer, so the hint looked for
    // below belongs to that one.
    ASSERT_EQ(bags().deliveredCount(), 0);
    bool shown = false;
    for (int i = 0; i < 180 && !shown; ++i) {
        frames(1);
        const engine::Sprite* hand = hint->hand();
        // All the conditions must hold in the same frame: a hand that is opaque but parked outside
        // the 1024 by 768 area doesn't count as shown.
        shown = hand->opacity() == 255 && hand->isVisible() && hand->position().x < 1024 && hand->position().y < 768;
    }
    EXPECT_TRUE(shown) << "the hand shows within three seconds";
}

TEST_F(CandyBags, ThreeFullBagsLeadToTheTillWithThreeDifferentCustomers) {
    runningView = 71;
    enter();
    std::set<int> seen;
    for (int served = 0; served < candy_shop::kServed; ++served) {
        seconds(4);
        // Read before the deliveries, since the wait that ends the round brings on the next
        // customer.
        seen.insert(bags().currentCustomer());
        for (int s = 1; s <= candy_shop::kWishes; ++s) give(bags().wish(s));
        EXPECT_FALSE(inputOn()) << "customer " << served + 1 << " takes the full bag";
        // Three wishes of three candies each fill the nine places in the bag.
        for (int bagCandy = 1; bagCandy <= 9; ++bagCandy) EXPECT_TRUE(bags().bagCandy(bagCandy)->isVisible());
        seconds(7.3f);
    }
    EXPECT_EQ(seen.size(), 3u);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(seen.count(candyViewrandChar[i]));
    EXPECT_FALSE(asked(Screen::till));
    seconds(2.2f);
    EXPECT_TRUE(asked(Screen::till));
}

}  // namespace
