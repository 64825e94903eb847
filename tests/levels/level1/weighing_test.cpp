/*
 * Plays the weighing counter with a finger: press the expected button, wait until the bag can be
 * dragged, then carry it to the cart. Each test waits for the scene's own state instead of fixed
 * times, because input is switched off in between. The wished foods are handed over in globals,
 * which are filled before the scene is entered.
 */
#include "levels/level1/weighing_scene.h"

#include <functional>

#include "engine/scene/sprite.h"
#include "globals/handover.h"
#include "level1_stage.h"
#include "support/seen_finger.h"

namespace level1_testing {
namespace {

using engine::Vec2;

// Where a weighed bag rests, in the layer's points; a drag starts here and a bag that misses the
// cart returns here.
constexpr Vec2 kOnScale{734, 436};
constexpr Vec2 kOverCart{123, 80};  // A finger here holds the bag on the cart's arrow.

class WeighingCounter : public Level1Stage {
protected:
    WeighingCounter() = default;
    explicit WeighingCounter(std::unique_ptr<engine::Graphics> drawing) : Level1Stage(std::move(drawing)) {}
    void SetUp() override {
        Phase_1_Char = 4;
        const int wished[] = {0, 7, 19, 2, 24, 13};
        // Fills elements 1 to 5 only; element 0 is not a wish.
        for (int k = 1; k <= 5; ++k) Phase_1_Rendum_number[k] = wished[k];
        counter_ = &enter<Shoping_view>();
    }
    Shoping_view& counter() { return *counter_; }
    Vec2 seen(Vec2 inLayer) { return counter().toWorld(inLayer); }
    Vec2 centreOf(const engine::Node& node) { return node.parent()->toWorld(node.boundingBox().centre()); }
    void waitFor(const std::function<bool()>& done) {
        for (int i = 0; i < 1200 && !done(); ++i) frames(1);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test runs
        // on after a timeout.
        ASSERT_TRUE(done());
    }

    Shoping_view* counter_ = nullptr;
};

TEST_F(WeighingCounter, ALongPressIsClosedByThePrintAndTheBagStillDragsAndLands) {
    waitFor([&] { return counter().expected() != 0; });
    const int button = counter().expected();
    ASSERT_EQ(button, 1);
    press(centreOf(*counter().button(button)));
    seconds(0.4f);                              // The print switches input off while the finger is still down,
    lift(centreOf(*counter().button(button)));  // so this lift never arrives.
    waitFor([&] { return counter().canDrag() && inputOn(); });
    EXPECT_FALSE(counter().pressedLook(button)->isVisible());
    EXPECT_EQ(counter().held(), 0);

    engine::Sprite* bag = counter().foodBagSprite(1);
    press(centreOf(*bag));
    EXPECT_EQ(counter().held(), 1);
    // Ten even steps; the last one, at 10 / 10, is exactly the point where the finger then lifts.
    for (int i = 1; i <= 10; ++i) moveTo(seen(engine::mix(kOnScale, {500, 250}, i / 10.0f)));
    lift(seen({500, 250}));
    seconds(0.7f);
    EXPECT_EQ(bag->position(), kOnScale) << "a bag let go beside the cart goes back onto the scale";

    // The bag is back in its place, but it may be taken again only once the scene allows dragging.
    waitFor([&] { return counter().canDrag(); });
    press(centreOf(*bag));
    for (int i = 1; i <= 10; ++i) moveTo(seen(engine::mix(kOnScale, kOverCart, i / 10.0f)));
    // Checked before the lift: reaching the cart's arrow is enough for the bag to count as
    // delivered, which shows in its opacity of 254 and in the counter moving on to bag 2.
    EXPECT_EQ(bag->opacity(), 254);
    EXPECT_EQ(counter().bag(), 2);
    lift(seen(kOverCart));
    // This array is all zeros in a fresh run, so a nonzero entry shows that the scene has filled
    // it in for the first bag.
    EXPECT_NE(phase1_rendom_Display_number[1][2], 0);
}

// Pressed with the mouse at the middle of what it paints in the window.
class SeenWeighingCounter : public WeighingCounter {
protected:
    SeenWeighingCounter() : WeighingCounter(stage_support::seenWindow()) {}
};

TEST_F(SeenWeighingCounter, EveryBagOnTheScaleIsTakenWhereItShows) {
    stage_support::SeenFinger mouse(*director_, *drawing_);
    for (int bag = 1; bag <= 5; ++bag) {
        // An expected button alone is not enough: a press made while input is off would be lost.
        waitFor([&] { return counter().expected() != 0 && inputOn(); });
        const int button = counter().expected();
        press(centreOf(*counter().button(button)));
        lift(centreOf(*counter().button(button)));
        waitFor([&] { return counter().canDrag() && inputOn(); });
        // The counter still names the bag on the scale; it moves on only when that bag reaches the
        // cart.
        ASSERT_EQ(counter().bag(), bag);
        engine::Sprite* weighed = counter().foodBagSprite(bag);
        // The 0.7 s after a take give the bag time to go back to the scale, where the drag below
        // picks it up.
        EXPECT_EQ(mouse.takeEach({{"bag " + std::to_string(bag), weighed}}, {0.03f, 0}, [this] { seconds(0.7f); }),
                  std::vector<std::string>{});
        // Into the cart, for the next to be weighed.
        press(centreOf(*weighed));
        for (int i = 1; i <= 10; ++i) moveTo(seen(engine::mix(kOnScale, kOverCart, i / 10.0f)));
        lift(seen(kOverCart));
        ASSERT_EQ(weighed->opacity(), 254) << "bag " << bag << " is in the cart";
    }
}

}  // namespace
}  // namespace level1_testing
