// The clean-up and the delivery as the child meets them: how long each target takes, the litter and the bin, the
// vacuum's hum, and what a lost touch end or a second flight home would otherwise break.

#include <string>

#include "clean_up_stage.h"
#include "engine/particles/particle_system.h"

namespace clean_up_testing {
namespace {

using engine::Vec2;

constexpr const char* kVacuumSound = "vacuum cleaner.mp3";

bool at(const engine::Node* node, Vec2 place) {
    return engine::distance(node->position(), place) < 0.01f;
}

// Each tool's target takes an exact number of rubbing moves: the mop lowers a puddle by 7 while it is above 20, the
// duster and the vacuum take 5 off a cobweb or a dust spot until nothing is left. The stage-B tools are taken before
// their stage has begun, which must not make their targets go at the first touch.
TEST_F(CleanUpStage, EachTargetTakesItsNumberOfRubs) {
    struct Case {
        int tool;
        Vec2 reach;
        int moves;
    };
    const Case cases[] = {{2, kMop, 34}, {3, kDuster, 51}, {4, kVacuum, 51}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        engine::Sprite* target = c.tool == 2 ? shop().puddle(1) : c.tool == 3 ? shop().cobweb(1) : shop().floorDust(1);
        rub(c.tool, target->position(), c.moves - 1, c.reach);
        EXPECT_GT(target->opacity(), 0);
        moveTo(target->position() - c.reach);
        EXPECT_EQ(target->opacity(), 0);
        lift(target->position() - c.reach);
        seconds(0.6f);
    }
}

TEST_F(CleanUpStage, TheStartOfTheSecondStageLeavesARubbedCobwebAsItIs) {
    const Vec2 cobweb = shop().cobweb(2)->position();
    rub(3, cobweb, 20, kDuster);
    EXPECT_EQ(shop().cobwebAlpha(2), 155);
    shop().Scale_Second_Item();
    EXPECT_EQ(shop().cobwebAlpha(2), 155);
    EXPECT_EQ(shop().floorDustAlpha(1), 255);
}

TEST_F(CleanUpStage, EveryPieceOfLitterSparklesAtTheBin) {
    for (int i = 1; i <= Phase4::kGarbage; ++i) {
        SCOPED_TRACE(i);
        pickUp(i);
        dropIntoBin();
        lift(kBinFinger);
        seconds(0.3f);
        ASSERT_NE(shop().lastSparkle(), nullptr);
        EXPECT_TRUE(at(shop().lastSparkle(), {82, 174}));
        EXPECT_EQ(shop().garbage(i)->opacity(), Phase4::kDone);
        seconds(1.0f);
    }
    EXPECT_EQ(shop().toolIcon(1)->opacity(), Phase4::kDone);
}

TEST_F(CleanUpStage, APieceLetGoOfGoesHomeAndCanBePickedAgain) {
    pickUp(3);
    moveTo({500, 500});
    EXPECT_TRUE(at(shop().garbage(3), {500, 320}));
    lift({500, 500});
    seconds(0.6f);
    EXPECT_TRUE(at(shop().garbage(3), shop().garbageHome(3)));
    EXPECT_TRUE(shop().garbage(3)->isVisible());
    pickUp(3);
    EXPECT_FALSE(shop().garbage(3)->isVisible());
}

// A new take after an end that was never heard puts back what the finger still held, so nothing is left stranded.
TEST_F(CleanUpStage, ANewTakeAfterALostEndPutsTheLitterBack) {
    pickUp(2);
    moveTo({500, 500});
    liftUnheard({500, 500});
    press(centre(shop().toolIcon(2)));
    EXPECT_EQ(shop().activeTool(), 2);
    seconds(0.6f);
    EXPECT_TRUE(at(shop().garbage(2), shop().garbageHome(2)));
    EXPECT_TRUE(shop().garbage(2)->isVisible());
    EXPECT_TRUE(at(shop().toolInHand(1), {100000, 100000}));
}

// Moves add up: a piece sent home again while it is still on its way would fly past its home.
TEST_F(CleanUpStage, APieceSentHomeTwiceEndsAtHome) {
    pickUp(5);
    moveTo({600, 560});
    lift({600, 560});
    seconds(0.25f);
    press(centre(shop().toolIcon(1)));
    lift(centre(shop().toolIcon(1)));
    seconds(0.7f);
    EXPECT_TRUE(at(shop().garbage(5), shop().garbageHome(5)));
}

// The vacuum hums with one loop through a whole rub: a loop started again would begin from its start, and twice a
// second that flutters. It stops once the vacuum has stood still for a tick, at a cleaned spot and at the lift, and
// the next move after a stop hums again.
TEST_F(CleanUpStage, TheVacuumHumsThroughARubAndStopsWhereItRests) {
    rub(4, {300, 600}, 0, {});
    std::string starts;  // When the hum began again, in seconds from the take.
    float time = 0;
    auto rubOn = [&](Vec2 finger, int moves) {
        for (int i = 0; i < moves; ++i) {
            const long before = device_.count(kVacuumSound);
            moveTo(finger + Vec2{i % 2 == 0 ? -4.f : 4.f, 0});
            time += kFrame;
            if (device_.count(kVacuumSound) > before) starts += " " + std::to_string(time);
        }
    };
    rubOn({300, 600}, 180);  // Three seconds away from every spot.
    EXPECT_EQ(device_.count(kVacuumSound), 1) << "started again at" << starts;
    EXPECT_EQ(device_.sounding(kVacuumSound), 1);

    seconds(1.1f);  // The finger rests.
    EXPECT_EQ(device_.sounding(kVacuumSound), 0);
    rubOn({300, 600}, 1);
    EXPECT_EQ(device_.sounding(kVacuumSound), 1);

    const Vec2 onSpot = shop().floorDust(1)->position() - kVacuum;
    rubOn(onSpot, 51);
    ASSERT_EQ(shop().floorDust(1)->opacity(), 0);
    EXPECT_EQ(device_.sounding(kVacuumSound), 0) << "the cleaned spot stops the hum";
    const long hums = device_.count(kVacuumSound);
    rubOn(onSpot, 1);
    EXPECT_EQ(device_.count(kVacuumSound), hums + 1);
    lift(onSpot);
    EXPECT_EQ(device_.sounding(kVacuumSound), 0);
}

TEST_F(CleanUpStage, TakingAToolAlwaysShowsItsPartner) {
    for (int take = 1; take <= 2; ++take) {
        SCOPED_TRACE(take);
        press(centre(shop().toolIcon(1)));
        moveTo({400, 500});
        lift({400, 500});
        EXPECT_FALSE(shop().toolIcon(1)->isVisible());
        press(centre(shop().toolIcon(2)));
        frames(1);
        EXPECT_TRUE(shop().toolIcon(1)->isVisible());
        lift(centre(shop().toolIcon(2)));
        seconds(0.6f);
    }
}

/// The delivery stage: the truck has come and the boxes can be taken.
class DeliveryStage : public CleanUpStage {
protected:
    DeliveryStage() {
        shop().Truck_Anter();
        seconds(5.6f);
    }
    /// A finger point that carries box `box` to a place where no spot lies.
    static constexpr Vec2 kNoSpot{300, 60};
};

TEST_F(DeliveryStage, ABoxOnAWrongShelfFliesBackWithAWrongLine) {
    const int wrongSpot = ShelfDesigns::placeOf(5) == 1 ? 3 : 1;
    const Vec2 spot = shop().shelves().spot(wrongSpot);
    press(shop().box(5)->position());
    for (int i = 1; i <= 30; ++i) moveTo(engine::mix(Vec2{710, 130}, {spot.x, spot.y - 120}, i / 30.f));
    lift({spot.x, spot.y - 120});
    seconds(0.4f);
    EXPECT_EQ(shop().boxesShelved(), 0);
    EXPECT_TRUE(at(shop().box(5), Phase4::boxHome(5)));
    const long wrongLines =
        device_.count("NO .mp3") + device_.count("NOT HERE .mp3") + device_.count("THAT'S WRONG .mp3");
    EXPECT_EQ(wrongLines, 1);
}

TEST_F(DeliveryStage, ANewTakeAfterALostEndSendsTheBoxBack) {
    press(shop().box(4)->position());
    moveTo(kNoSpot);
    liftUnheard(kNoSpot);
    press(shop().box(6)->position());
    EXPECT_EQ(shop().activeTool(), Phase4::kBoxInHand);
    seconds(0.4f);
    EXPECT_TRUE(at(shop().box(4), Phase4::boxHome(4)));
}

TEST_F(DeliveryStage, ABoxTakenOnItsWayHomeAndLetGoEndsOnTheTruck) {
    press(shop().box(4)->position());
    moveTo(kNoSpot);
    lift(kNoSpot);
    seconds(0.1f);
    const Vec2 midway = shop().box(4)->position();
    press(midway);
    lift(midway);
    seconds(0.4f);
    EXPECT_TRUE(at(shop().box(4), Phase4::boxHome(4)));
}

TEST_F(DeliveryStage, ShelvingATopBoxFreesTheOneBelow) {
    EXPECT_EQ(shop().box(1)->opacity(), Phase4::kDone);
    press(shop().box(4)->position());
    const Vec2 spot = shop().shelves().spot(3);
    moveTo({spot.x, spot.y - 120});
    EXPECT_EQ(shop().boxesShelved(), 1);
    EXPECT_TRUE(shop().shelvedBox(4)->isVisible());
    EXPECT_EQ(shop().box(1)->opacity(), Phase4::kOpen);
    lift({spot.x, spot.y - 120});
}

}  // namespace
}  // namespace clean_up_testing
