#include "levels/level1/aisle_scene.h"

#include <cmath>

#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_node.h"
#include "level1_stage.h"
#include "support/seen_finger.h"

namespace level1_testing {
namespace {

using engine::Vec2;

constexpr float kLift = 94;                 // A carried food is drawn this far above the finger.
constexpr Vec2 kBinDrop{404, 254 - kLift};  // A finger here holds the food on the bin's opening.

class Aisle : public Level1Stage {
protected:
    Aisle() = default;
    explicit Aisle(std::unique_ptr<engine::Graphics> drawing) : Level1Stage(std::move(drawing)) {}
    void SetUp() override {
        aisle_ = &enter<Phase_1>();
        seconds(4.2f);  // The aisle has panned to its left half and takes touches.
    }
    Phase_1& aisle() { return *aisle_; }
    /// Where a point of the aisle shows now.
    Vec2 seen(Vec2 inAisle) { return aisle().aisle()->toWorld(inAisle); }
    Vec2 centreOf(const engine::Node& node) { return node.parent()->toWorld(node.boundingBox().centre()); }

    /// A drag in the aisle's points, aimed anew each frame in case the aisle still moves.
    void carry(Vec2 from, Vec2 to, int steps = 12) {
        press(seen(from));
        for (int i = 1; i <= steps; ++i) moveTo(seen(engine::mix(from, to, static_cast<float>(i) / steps)));
    }
    void binSlot(int slot) {
        carry(aisle().rotten(slot)->position(), kBinDrop);
        lift(seen(kBinDrop));
        // Input pauses after each drop, longer while the shopkeeper walks in.
        for (int i = 0; i < 300 && !inputOn(); ++i) frames(1);
    }
    void toStageTwo() {
        for (int slot = 1; slot <= Phase_1::kSlots; ++slot) binSlot(slot);
        seconds(9);  // The trolley has driven in and the shopkeeper has walked back.
        ASSERT_EQ(aisle().progress_(), Phase_1::kSlots + 1);
        ASSERT_EQ(aisle().trolleySprite()->position().x, 510);
        ASSERT_TRUE(inputOn());
    }
    /// Where the finger must be for stall place `slot` to lie at `offset` from it, on the scene layer.
    Vec2 fingerOnPlace(int slot, Vec2 offset) {
        return aisle().toWorld(aisle().placeOnScene(aisle().slotFood(slot)) + offset);
    }

    Phase_1* aisle_ = nullptr;
};

TEST_F(Aisle, EveryFreshFoodHeldOnItsOwnPlaceIsTakenAndOnlyThere) {
    toStageTwo();
    // Offsets of the place from the finger: the box around the finger reaches 75 either side, 50 down and 100 up.
    const Vec2 refused[] = {{100, 0}, {-100, 0}, {0, -60}, {0, 110}};
    const Vec2 accepted[] = {{0, 0}, {60, 0}, {-60, 0}, {0, -40}, {0, 90}};
    // From the top of the heap in the trolley down: each food is pressed where it shows.
    for (int slot = Phase_1::kSlots; slot >= 1; --slot) {
        engine::Sprite* fresh = aisle().fresh(slot);
        press(centreOf(*fresh));
        const Vec2 place = aisle().placeOnScene(aisle().slotFood(slot));
        EXPECT_NEAR(aisle().arrow()->position().x, place.x, 0.01f) << "the arrow points at slot " << slot;
        EXPECT_NEAR(aisle().arrow()->position().y, place.y + 70, 5) << "the arrow bobs over slot " << slot;
        for (Vec2 offset : refused) {
            moveTo(fingerOnPlace(slot, -offset));
            EXPECT_EQ(fresh->opacity(), 255) << "slot " << slot << " taken " << offset.x << "," << offset.y << " off";
        }
        const Vec2 offset = accepted[slot - 1];
        moveTo(fingerOnPlace(slot, -offset));
        EXPECT_EQ(fresh->opacity(), 250) << "slot " << slot << " refused " << offset.x << "," << offset.y << " off";
        lift(fingerOnPlace(slot, -offset));
        seconds(0.8f);
    }
    seconds(0.5f);
    EXPECT_EQ(aisle().progress_(), 2 * Phase_1::kSlots + 2) << "the fifth place ends the stage";
}

TEST_F(Aisle, ThePressTakesTheFreshFoodDrawnOnTopOfTheHeap) {
    toStageTwo();
    // Foods 1, 3 and 5 lie nearly on one another in the trolley, and 5 was put in last.
    const engine::Sprite& top = *aisle().fresh(5);
    const Vec2 onTop = top.boundingBox().centre();
    for (int under : {1, 3}) ASSERT_TRUE(aisle().fresh(under)->boundingBox().contains(onTop)) << "food " << under;
    press(centreOf(top));
    EXPECT_EQ(aisle().held(), 5);
}

// Pressed with the mouse at the middle of what each paints in the window.
class SeenAisle : public Aisle {
protected:
    SeenAisle() : Aisle(stage_support::seenWindow()) {}
    using Things = stage_support::SeenFinger::Things;
};

TEST_F(SeenAisle, EveryRottenAndEveryFreshFoodIsTakenWhereItShows) {
    stage_support::SeenFinger mouse(*director_, *drawing_);
    Things rotten;
    Things fresh;
    for (int slot = 1; slot <= Phase_1::kSlots; ++slot) {
        rotten.emplace_back("rotten food " + std::to_string(slot), aisle().rotten(slot));
        fresh.emplace_back("fresh food " + std::to_string(slot), aisle().fresh(slot));
    }
    const auto settle = [this] { seconds(1.2f); };
    EXPECT_EQ(mouse.takeEach(rotten, {0.02f, 0}, settle), std::vector<std::string>{});
    toStageTwo();
    EXPECT_EQ(mouse.takeEach(fresh, {0.02f, 0}, settle), std::vector<std::string>{});
}

TEST_F(SeenAisle, EveryFoodOnTheStallIsTakenWhereItShows) {
    toStageTwo();
    for (int slot = Phase_1::kSlots; slot >= 1; --slot) {
        press(centreOf(*aisle().fresh(slot)));
        moveTo(fingerOnPlace(slot, {}));
        lift(fingerOnPlace(slot, {}));
        seconds(0.8f);
    }
    for (int frame = 0; frame < 1800 && !(aisle().stageHeldKind() == 3 && inputOn()); ++frame) frames(1);
    ASSERT_EQ(aisle().stageHeldKind(), 3) << "the shopping has begun";
    seconds(2);
    stage_support::SeenFinger mouse(*director_, *drawing_);
    Things shown;
    for (int i = 1; i <= Phase_1::kFoods; ++i) {
        engine::Sprite* food = aisle().food(i);
        const engine::Rect seen = engine::Rect{0, 0, 1024, 768};
        if (food->isVisible() && food->parent() == aisle().aisle() &&
            seen.contains(aisle().aisle()->toWorld(food->position())))
            shown.emplace_back("stall food " + std::to_string(i), food);
    }
    ASSERT_GT(shown.size(), 10u);
    EXPECT_EQ(mouse.takeEach(shown, {0.02f, 0}, [this] { seconds(0.5f); }), std::vector<std::string>{});
}

TEST_F(Aisle, AFoodPickedJustAfterAPlacingKeepsFollowingTheFinger) {
    toStageTwo();
    press(centreOf(*aisle().fresh(5)));
    moveTo(fingerOnPlace(5, {}));
    lift(fingerOnPlace(5, {}));
    ASSERT_EQ(aisle().fresh(5)->opacity(), 250);
    // The sparkle of the first placing comes half a second after it, while the second food is in the hand.
    engine::Sprite* second = aisle().fresh(4);
    const Vec2 from = centreOf(*second);
    press(from);
    Vec2 finger = from;
    for (int i = 0; i < 50; ++i) {
        finger = from + Vec2{2.0f * static_cast<float>(i), 1.0f * static_cast<float>(i)};
        moveTo(finger);
    }
    const Vec2 expected = aisle().trolleySprite()->toLocal(finger) + Vec2{0, kLift};
    EXPECT_NEAR(second->position().x, expected.x, 0.5f);
    EXPECT_NEAR(second->position().y, expected.y, 0.5f);
    EXPECT_EQ(aisle().stageHeldKind(), 2);
}

TEST_F(Aisle, APickAfterALostLiftSendsTheFirstFoodHome) {
    engine::Sprite* first = aisle().rotten(1);
    engine::Sprite* second = aisle().rotten(2);
    const Vec2 firstHome = first->position();
    const Vec2 secondHome = second->position();
    carry(firstHome, firstHome + Vec2{0, -120});
    liftUnheard(seen(firstHome + Vec2{0, -120}));
    ASSERT_NE(first->position(), firstHome);

    carry(secondHome, secondHome + Vec2{30, -60});
    EXPECT_EQ(first->position(), firstHome);
    EXPECT_EQ(first->localZOrder(), 2);
    EXPECT_NEAR(second->position().x, secondHome.x + 30, 0.01f);
    EXPECT_NEAR(second->position().y, secondHome.y - 60 + kLift, 0.01f);
    EXPECT_EQ(aisle().held(), 2);
}

TEST_F(Aisle, TidyingUpAfterASnapBackWithNothingHeldTouchesNoFood) {
    aisle().setZOrder_class();  // What a snap-back leaves scheduled, once the food has already gone home.
    for (int slot = 1; slot <= Phase_1::kSlots; ++slot) EXPECT_EQ(aisle().rotten(slot)->localZOrder(), 2);
    EXPECT_EQ(aisle().held(), 0);
}

TEST_F(Aisle, TheCustomersIdlePatternStaysQueuedButTheQueueStaysSmall) {
    const engine::Skeleton& customer = aisle().shopper()->skeleton();
    for (int run = 0; run < 20; ++run) aisle().Main_idealAnimation();  // Runs that come faster than it plays.
    const std::size_t pattern = 18;
    // A run adds whole patterns only while fewer than six wait.
    EXPECT_GE(customer.queued(1), 5 * pattern);
    EXPECT_LT(customer.queued(1), 7 * pattern);
    seconds(15.5f);  // Its own next run tops the queue up again.
    EXPECT_GE(customer.queued(1), 5 * pattern);
    EXPECT_LT(customer.queued(1), 7 * pattern);
}

// A scroll button pressed shrinks a little while the finger holds it, and comes back to its size when the finger
// lifts, also when it was held for longer than the one-second scroll.
TEST_F(Aisle, AScrollButtonComesBackUpWithTheFinger) {
    aisle().Penal_open();  // The shopping: the buttons grow in.
    seconds(2);
    struct Case {
        bool right;
        float held;
    };
    const Case cases[] = {{true, 0.3f}, {true, 1.5f}, {false, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.right ? "right " : "left ") << c.held << " s");
        engine::Sprite* button = c.right ? aisle().right() : aisle().left();
        const Vec2 at = centreOf(*button);
        press(at);
        EXPECT_FLOAT_EQ(button->scale(), 0.9f);
        seconds(c.held);
        lift(at);
        EXPECT_FLOAT_EQ(button->scale(), 1);
        seconds(1.2f);
    }
}

}  // namespace

class AisleOpening : public Level1Stage {};

TEST_F(AisleOpening, AFoodBinnedBeforeTheShopkeeperSpeaksStillGetsTheBinInstruction) {
    Phase_1& aisle = enter<Phase_1>();
    seconds(2.5f);  // Input is on; the shopkeeper comes at 4.5 s and speaks when he has walked in.
    ASSERT_TRUE(inputOn());
    const Vec2 from = aisle.rotten(1)->position();
    press(aisle.aisle()->toWorld(from));
    for (int i = 1; i <= 12; ++i) moveTo(aisle.aisle()->toWorld(engine::mix(from, kBinDrop, i / 12.0f)));
    ASSERT_EQ(aisle.progress_(), 1);
    lift(aisle.aisle()->toWorld(kBinDrop));
    seconds(5);
    EXPECT_TRUE(device_.heard("REMOVE ALL THE ROTTEN ONCE.mp3"));
    EXPECT_FALSE(device_.heard("ARRANGE THE FRESH ONCE .mp3"));
    EXPECT_FALSE(device_.heard("Trolly New.mp3")) << "the trolley comes only with the second walk-in";
}

TEST_F(AisleOpening, TheBuzzEndsWithTheAisleEvenWhenABeeSetsOffDuringTheIris) {
    enter<Phase_1>();
    seconds(7.1f);  // The bees reach their first targets 7.5 s after the start and buzz anew.
    ASSERT_FALSE(device_.loops.empty());
    const long buzzes = device_.count("HONEY BEE.mp3");
    back();
    seconds(0.8f);
    ASSERT_GT(device_.count("HONEY BEE.mp3"), buzzes) << "a bee set off again during the iris";
    seconds(1.5f);
    EXPECT_EQ(dynamic_cast<Phase_1*>(running()), nullptr);
    EXPECT_TRUE(device_.loops.empty());
}

}  // namespace level1_testing
