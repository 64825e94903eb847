/*
 * Plays the recycling yard through presses, moves and lifts on the stage from yard_stage.h, and
 * reads the outcome from the scene's state, the sprites and the sounds played. A round goes from
 * the arriving truck through sorting seven pieces of waste and switching on the machines to
 * placing three products in the trolley. Each test waits for the phase it needs, since the yard
 * ignores picks while its items are locked.
 */
#include <cmath>

#include "engine/app/application.h"
#include "toolkit/screen.h"
#include "yard_stage.h"

namespace yard_testing {
namespace {

using engine::Vec2;

constexpr Vec2 kBlueOneOnTruck{906, 280};
// A point at the orange machine. Waste 1 belongs to the blue one, so it is refused here.
constexpr Vec2 kOrangeMachine{520, 650};
constexpr const char* kWrongLines[] = {"A AW .mp3", "NO .mp3", "IT'S WRONG .mp3", "NO OH .mp3"};

// Allows up to 3 points of difference on each axis separately.
bool near(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) <= 3 && std::abs(a.y - b.y) <= 3;
}

TEST_F(YardStage, NothingOnTheTruckAnswersUntilItHasStopped) {
    // Together with the 0.3 s below, this brackets the stop: still locked after 5 s, open by about
    // 5.3 s.
    seconds(5.0f);
    ASSERT_TRUE(yard_->itemsLocked());
    press(centreOf(*yard_->truckItem(1)));
    EXPECT_EQ(yard_->held(), 0);
    lift(centreOf(*yard_->truckItem(1)));
    seconds(0.3f);
    EXPECT_FALSE(yard_->itemsLocked());
}

TEST_F(YardStage, TheTrucksLoopEndsWithTheYardWhicheverWayItIsLeft) {
    seconds(1.0f);
    ASSERT_FALSE(engine::Audio::current().loopsPlaying().empty()) << "the truck drives in to its loop";
    // Swaps the scene directly, without the game's own navigation, so the loop has to end with the
    // scene itself.
    director_->replaceScene(std::make_unique<engine::Scene>());
    frames(2);
    EXPECT_TRUE(engine::Audio::current().loopsPlaying().empty());
}

TEST_F(YardStage, TheBackKeyWhileTheYardIsLeavingStopsNoneOfItsTimers) {
    seconds(1.1f);  // The back key is registered.
    bool timerAlive = false;
    // Due after 0.2 s, inside the 0.3 s waited below. If the back key stopped the yard's timers,
    // the flag would stay false.
    yard_->scheduleOnce([&](float) { timerAlive = true; }, 0.2f, "kept");
    ASSERT_TRUE(goTo(Screen::levels));
    director_->keyReleased(engine::kBackKey);
    seconds(0.3f);
    EXPECT_TRUE(timerAlive);
}

TEST_F(YardStage, WasteCarriedToAnotherMachineSaysNoAndGoesBackToTheTruck) {
    waitForTheTruck();
    carryWaste(1, kOrangeMachine);
    // Any of the four lines may be the one spoken, so their counts are added; exactly one must
    // have played.
    long wrong = 0;
    for (const char* line : kWrongLines) wrong += device_.count(line);
    EXPECT_EQ(wrong, 1);
    EXPECT_FALSE(yard_->isAccepted(yard_->truckItem(1)));
    EXPECT_EQ(yard_->dropped(), 0);
    EXPECT_EQ(yard_->held(), recycling::kNothingHeld);
    EXPECT_TRUE(near(yard_->truckItem(1)->position(), kBlueOneOnTruck));
}

TEST_F(YardStage, APickAfterALostEndPutsTheHeldWasteBackFirst) {
    waitForTheTruck();
    press(centreOf(*yard_->truckItem(1)));
    moveTo(window({400, 300}));
    // The scene does not get this lift, so it still holds piece 1 when the next press comes.
    liftUnheard(window({400, 300}));
    ASSERT_EQ(yard_->held(), 1);

    press(centreOf(*yard_->truckItem(4)));
    EXPECT_EQ(yard_->held(), 4);
    EXPECT_TRUE(near(yard_->truckItem(1)->position(), kBlueOneOnTruck));
    lift(centreOf(*yard_->truckItem(4)));

    // The blue piece can still be sorted, so the round can be finished.
    carryWaste(1, mouthOf(1));
    EXPECT_TRUE(yard_->isAccepted(yard_->truckItem(1)));
}

TEST_F(YardStage, WasteThatAMachineTookCannotBePickedAndCountedAgain) {
    waitForTheTruck();
    engine::Sprite& red = *yard_->truckItem(3);
    press(centreOf(red));
    moveTo(fingerForWaste(mouthOf(3)));
    // The machine takes the piece during the move, before the finger lifts, so the count is
    // already 1 here.
    ASSERT_EQ(yard_->dropped(), 1);
    ASSERT_TRUE(yard_->isAccepted(&red));
    // While it slides into the machine, its box in the machine's own points lies over the yard's road.
    const Vec2 underIt = window(red.boundingBox().centre());
    lift(fingerForWaste(mouthOf(3)));
    press(underIt);
    EXPECT_NE(yard_->held(), 3);
    moveTo(fingerForWaste(mouthOf(3)));
    EXPECT_EQ(yard_->dropped(), 1);
}

TEST_F(YardStage, PickingOtherWasteLeavesTheTakenFirstRedPieceSliding) {
    waitForTheTruck();
    engine::Sprite& firstRed = *yard_->truckItem(3);
    press(centreOf(firstRed));
    moveTo(fingerForWaste(mouthOf(3)));
    lift(fingerForWaste(mouthOf(3)));
    ASSERT_TRUE(yard_->isAccepted(&firstRed));
    press(centreOf(*yard_->truckItem(5)));
    // A new pick must not stop the slide of a piece already taken, nor reset its scale.
    EXPECT_GT(firstRed.runningActions(), 0);
    EXPECT_FLOAT_EQ(firstRed.scale(), 0.9f);
    seconds(0.3f);
    // The slide ends by putting the piece far outside the yard; an interrupted slide would never
    // get there.
    EXPECT_FLOAT_EQ(firstRed.position().x, 100000);
}

TEST_F(YardStage, TheSeventhPieceSendsTheTruckAwayAndTheLampsOpenFiveSecondsLater) {
    waitForTheTruck();
    for (int code = 1; code <= 6; ++code) carryWaste(code, mouthOf(code));
    EXPECT_EQ(yard_->dropped(), 6);
    seconds(2);
    EXPECT_FALSE(yard_->lampsOpen());
    carryWaste(7, mouthOf(7));
    ASSERT_EQ(yard_->dropped(), 7);
    // 4.9 s and then 0.2 s more bracket the five-second delay after the seventh piece.
    seconds(4.9f);
    EXPECT_FALSE(yard_->lampsOpen());
    seconds(0.2f);
    EXPECT_TRUE(yard_->lampsOpen());
    EXPECT_EQ(device_.count("switch on the machine.mp3"), 1);
}

TEST_F(YardStage, APlacedProductLandsInTheBasketThoughAnotherIsPickedAtOnce) {
    sortTheLoadAndRunTheMachines();
    const int first = yard_->pulsing();
    // Another product than the pulsing one: 1 gives 2, 2 gives 3 and 3 gives 1.
    const int other = first % 3 + 1;
    engine::Sprite& placed = *yard_->productSprite(first);
    press(centreOf(placed));
    moveTo(fingerForBasket());
    lift(fingerForBasket());
    // Opacity 254 marks a product as placed; the picking must happen while it is still on its way
    // to its slot.
    ASSERT_EQ(placed.opacity(), 254);
    frames(3);
    press(centreOf(*yard_->productSprite(other)));
    // Products are held under the codes after the seven waste codes, so product 1 is 8.
    ASSERT_EQ(yard_->held(), other + 7);
    seconds(0.4f);
    // The basket's slots, in the yard's x and the trolley's y.
    const Vec2 slots[] = {{}, {702, 222}, {710, 215}, {736, 215}};
    // The placed product's x counts from the trolley, so the trolley's x is added; y stays as it
    // is because the slots are given in the trolley's y.
    const Vec2 landed = placed.position() + Vec2{yard_->trolley()->position().x, 0};
    EXPECT_TRUE(near(landed, slots[first])) << landed.x << ", " << landed.y;
}

TEST_F(YardStage, TwoTruckloadsAndTwoTrolleysEndTheLevel) {
    engine::MenuItem& next = *yard_->settingPanel()->button(SettingPanel::kNextLevel);
    for (int round = 0; round < 2; ++round) {
        // Waits for the new truck to be on its way. Otherwise items still unlocked from the round
        // before would let the helper's wait pass at once.
        untilTrue([this, round] { return yard_->rounds() == round && yard_->itemsLocked(); }, 4);
        sortTheLoadAndRunTheMachines();
        // Scale 0 keeps the next button hidden until both rounds are done.
        EXPECT_EQ(next.scale(), 0);
        for (int k = 1; k <= 3; ++k) {
            press(centreOf(*yard_->productSprite(k)));
            moveTo(fingerForBasket());
            lift(fingerForBasket());
            EXPECT_EQ(yard_->productSprite(k)->opacity(), 254);
        }
        EXPECT_EQ(yard_->rounds(), round + 1);
    }
    // The confetti comes with the last product's own sparkle, then the button grows in and pulses.
    EXPECT_EQ(device_.count("PARTICLE.mp3"), 0);
    seconds(0.2f);
    EXPECT_EQ(device_.count("PARTICLE.mp3"), 1);
    seconds(1);
    EXPECT_GT(next.scale(), 0.5f);
    EXPECT_GT(next.runningActions(), 0);
}

}  // namespace
}  // namespace yard_testing
