/*
 * Serves customers at the food counter with a simulated finger. One food is held at a time, as
 * selectedItem() tells; it rides above the finger and is judged over the plate while it moves, so
 * a wanted food is served and a wrong one refused before the lift. A food's opacity says whether
 * it can be picked: kFree on the counter, kUsed in the hand or once served. A finished order makes
 * the customer leave, locks input and resets the foods before the next order. Most tests therefore
 * call waitForOrder() before they touch anything.
 */
#include "levels/level3/food_counter_scene.h"

#include "counter_stage.h"
#include "engine/scene/menu.h"
#include "engine/scene/progress_timer.h"
#include "engine/skeleton/skeleton_node.h"
#include "toolkit/hint_animation.h"
#include "toolkit/setting_panel.h"

namespace counter_testing {
namespace {

using CounterTest = CounterStage;

// Any of these can answer a wrong food, so refusals are counted over all three together.
constexpr const char* kRefusals[] = {"NOT THIS 1 .mp3", "NO .mp3", "NO I DON'T NEED THIS .mp3"};

long refusalsHeard(const ListeningDevice& device) {
    long heard = 0;
    for (const char* voice : kRefusals) heard += device.count(voice);
    return heard;
}

TEST_F(CounterTest, NoFoodCanBePickedUntilTheCounterIsReadyThoughTheIrisLetsInputInEarlier) {
    phase3_foodview& counter = enter();
    const int wanted = counter.order().items[1];
    seconds(1.5f);
    ASSERT_TRUE(inputOn()) << "the iris has ended";
    press(wanted);
    // Input being on is not enough, as the foods have a readiness of their own. About 3.1 s after
    // the entry the same press picks the food.
    EXPECT_EQ(counter.selectedItem(), 0);
    moveTo(kPlateAim);
    lift(kPlateAim);
    EXPECT_EQ(counter.servedCount(), 0);
    EXPECT_EQ(counter.tableItem(wanted)->opacity(), phase3_foodview::kFree);

    seconds(1.6f);
    press(wanted);
    EXPECT_EQ(counter.selectedItem(), wanted);
    EXPECT_EQ(counter.tableItem(wanted)->opacity(), phase3_foodview::kUsed);
}

TEST_F(CounterTest, AServedFoodCannotBePickedAgainNorCountTwice) {
    // With a single food the first serving would finish the order, and customersDone() could not
    // stay 0 below.
    phase3_foodview& counter = enterWithOrderOf(2);
    waitForOrder();
    const int first = counter.order().items[1];
    dragToPlate(first);
    ASSERT_EQ(counter.servedCount(), 1);
    EXPECT_TRUE(counter.plateItem(first)->runningActions() > 0 || counter.plateItem(first)->isVisible());

    // It is still rising off the counter under the finger.
    press(first);
    // press() aims at where the food is now, so the finger does hit it; it is refused for being
    // used.
    EXPECT_EQ(counter.selectedItem(), 0);
    moveTo(kPlateAim);
    lift(kPlateAim);
    EXPECT_EQ(counter.servedCount(), 1);
    EXPECT_EQ(counter.customersDone(), 0);
    seconds(3);
    // A served food stays used after its flight; it becomes free when the counter is reset for the
    // next customer.
    EXPECT_EQ(counter.tableItem(first)->opacity(), phase3_foodview::kUsed);
}

TEST_F(CounterTest, APickAfterALostEndSendsTheHeldFoodHomeFirst) {
    phase3_foodview& counter = enter();
    waitForOrder();
    // Two different foods outside the order, so neither can be served by accident. The search for
    // the second starts above the first.
    const int lost = unwanted();
    int next = lost + 1;
    while (counter.order().contains(next)) ++next;
    const engine::Vec2 home = counter.tableItem(lost)->position();

    press(lost);
    moveTo(home + engine::Vec2{0, 40});
    director_->events().setEnabled(false);
    lift(home);  // Dropped, as every event is while input is off.
    director_->events().setEnabled(true);
    // The scene heard no lift, so the first food is still held when the second is pressed.
    ASSERT_EQ(counter.selectedItem(), lost);

    press(next);
    EXPECT_EQ(counter.selectedItem(), next);
    seconds(0.8f);
    EXPECT_EQ(counter.tableItem(lost)->opacity(), phase3_foodview::kFree);
    EXPECT_LT(engine::distance(counter.tableItem(lost)->position(), home), 1);
    // Foods 10 and 12 stand in front with z order 6, the others have 4. A food that kept the order
    // it had in the hand would cover its neighbours.
    EXPECT_EQ(counter.tableItem(lost)->localZOrder(), lost == 10 || lost == 12 ? 6 : 4);
}

TEST_F(CounterTest, TheCounterResetFreesEveryFoodAndPutsItHome) {
    phase3_foodview& counter = enter();
    waitForOrder();
    // The empty first entry takes index 0, so that homes[n] belongs to food n.
    std::vector<engine::Vec2> homes{{}};
    for (int n = 1; n <= food_counter::kFoods; ++n) homes.push_back(counter.tableItem(n)->position());
    // Nothing holds this food and it is not in the order, so no lift or serving will free it; that
    // is left to the reset.
    counter.tableItem(unwanted())->setOpacity(phase3_foodview::kUsed);  // As a food lost under a finger was.

    serveTheOrder();
    ASSERT_EQ(counter.customersDone(), 1);
    waitForOrder();
    for (int n = 1; n <= food_counter::kFoods; ++n) {
        const engine::Sprite& food = *counter.tableItem(n);
        EXPECT_EQ(food.opacity(), phase3_foodview::kFree) << "food " << n;
        EXPECT_LT(engine::distance(food.position(), homes[static_cast<std::size_t>(n)]), 1) << "food " << n;
        EXPECT_EQ(food.localZOrder(), n == 10 || n == 12 ? 6 : 4) << "food " << n;
        EXPECT_FALSE(counter.plateItem(n)->isVisible()) << "food " << n;
    }
}

TEST_F(CounterTest, AWrongFoodFliesHomeAndIsRefusedOnceInTwoSeconds) {
    phase3_foodview& counter = enter();
    waitForOrder();
    const int wrong = unwanted();
    const engine::Vec2 home = counter.tableItem(wrong)->position();

    press(wrong);
    moveTo(kPlateAim);
    EXPECT_EQ(counter.selectedItem(), 0) << "judged while it moves";
    // The food is free as soon as it is refused, although its flight home has just begun.
    EXPECT_EQ(counter.tableItem(wrong)->opacity(), phase3_foodview::kFree) << "it can be picked again at once";
    lift(kPlateAim);
    EXPECT_EQ(refusalsHeard(device_), 1);
    seconds(0.3f);
    EXPECT_LT(engine::distance(counter.tableItem(wrong)->position(), home), 1);

    dragToPlate(wrong);
    // The second refusal comes well within two seconds of the first, so the food still flies home
    // but no voice is heard. After the next wait the first one is more than 2 s old.
    EXPECT_EQ(refusalsHeard(device_), 1);
    seconds(2);
    dragToPlate(wrong);
    EXPECT_EQ(refusalsHeard(device_), 2);
    EXPECT_EQ(counter.servedCount(), 0);
}

TEST_F(CounterTest, ARefusedFoodPickedUpAgainOnItsWayHomeStaysWithTheFinger) {
    phase3_foodview& counter = enter();
    waitForOrder();
    const int wrong = unwanted();
    engine::Sprite& food = *counter.tableItem(wrong);
    const engine::Vec2 home = food.position();
    press(wrong);
    moveTo(kPlateAim);
    ASSERT_EQ(counter.selectedItem(), 0) << "refused";
    lift(kPlateAim);

    // Read straight after the refusal; the check for more than 20 from home makes sure that the
    // press below meets a food in flight.
    const engine::Vec2 midway = food.position();
    ASSERT_GT(engine::distance(midway, home), 20) << "still flying";
    press(midway);
    ASSERT_EQ(counter.selectedItem(), wrong);
    seconds(0.4f);
    // 0.3 s is enough to fly home, so a food still here after 0.4 s shows that the pick stopped
    // the flight. It also shows that a press alone does not move the food up to its riding height.
    EXPECT_LT(engine::distance(food.position(), midway), 1) << "held where the finger took it";
    moveTo(midway + engine::Vec2{10, 0});
    // The first move puts the food in its usual place over the finger: 10 to the right of where it
    // was taken, and 80 higher.
    EXPECT_LT(engine::distance(food.position(), midway + engine::Vec2{10, 80}), 1);
}

TEST_F(CounterTest, OfFoodsLyingOverOneAnotherThePressTakesTheOneInFront) {
    phase3_foodview& counter = enter();
    waitForOrder();
    // The pizza stands in front of the burger, over its lower corner.
    const engine::Sprite& burger = *counter.tableItem(11);
    const engine::Sprite& pizza = *counter.tableItem(12);
    const engine::Vec2 overlap{872, 110};
    ASSERT_TRUE(burger.boundingBox().contains(overlap) && pizza.boundingBox().contains(overlap));
    // Both boxes hold this point; the pizza wins by its z order, 6 against 4.
    press(overlap);
    EXPECT_EQ(counter.selectedItem(), 12);
    lift(overlap);
    // The pizza has to be back in its place, or the next press would not test the overlap.
    seconds(1);
    press(burger.boundingBox().centre());  // Within the pizza's picture, but in its clear margin.
    // A choice by boxes and z order alone would give 12 again, so the press has to look at what
    // the picture paints.
    EXPECT_EQ(counter.selectedItem(), 11);
}

TEST_F(CounterTest, AFoodIsJudgedWhereItShowsOverThePlateAndNotBesideIt) {
    phase3_foodview& counter = enter();
    waitForOrder();
    const int wanted = counter.order().items[1];
    const int wrong = unwanted();
    // Where the finger is, the food riding 80 above it; the plate lies at (521, 274), 340 wide and 100 deep.
    const struct {
        engine::Vec2 finger;
        bool judged;
        const char* where;
    } cases[] = {
        {{529, 223}, true, "over the middle of the plate"},
        {{554, 270}, true, "where the hint's hand slides to"},
        {{420, 200}, true, "over its left half"},
        {{640, 240}, true, "over its right half"},
        {{320, 210}, false, "beside its left rim"},
        {{720, 210}, false, "beside its right rim"},
        {{521, 130}, false, "before its front rim"},
        {{521, 330}, false, "over the customer, above its back rim"},
    };
    // A wrong food is refused where it is judged; it goes back home and is free again before the next try.
    for (const auto& drop : cases) {
        press(wrong);
        // This brings the food 20 above its place, still far from the plate, so it has to be in
        // the hand here.
        moveTo(counter.tableItem(wrong)->position() + engine::Vec2{0, -60});
        ASSERT_EQ(counter.selectedItem(), wrong) << drop.where;
        moveTo(drop.finger);
        // For a wrong food, an empty hand before the lift means that it was judged and refused.
        EXPECT_EQ(counter.selectedItem() == 0, drop.judged) << drop.where;
        lift(drop.finger);
        // Time to fly home, whether the food was refused or let go beside the plate.
        seconds(1);
    }
    press(wanted);
    moveTo(cases[0].finger);
    EXPECT_EQ(counter.servedCount(), 1) << "a wanted food over the middle of the plate is served";
}

TEST_F(CounterTest, TheHandComesBackAfterAReleaseUntilTheFirstRightFood) {
    phase3_foodview& counter = enterWithOrderOf(2);
    waitForOrder();
    // The running actions on the hand tell whether the hint is playing.
    engine::Sprite& hand = *counter.hints()->hand();
    ASSERT_GT(hand.runningActions(), 0) << "the hand shows the way from the start";
    const int wanted = counter.order().items[1];
    const engine::Vec2 home = counter.tableItem(wanted)->position();

    press(wanted);
    EXPECT_EQ(hand.runningActions(), 0);
    moveTo(home + engine::Vec2{30, -30});
    lift(home);
    seconds(0.4f);
    EXPECT_EQ(hand.runningActions(), 0);
    // The hand comes back between 0.4 and 0.6 s after the release.
    seconds(0.2f);
    EXPECT_GT(hand.runningActions(), 0) << "let go short of the plate";

    seconds(0.5f);
    dragToPlate(wanted);
    ASSERT_EQ(counter.servedCount(), 1);
    // A second food is needed here, which is why the order has to hold at least two.
    const int other = counter.order().items[2];
    press(other);
    moveTo(counter.tableItem(other)->position() + engine::Vec2{0, 30});
    lift(home);
    seconds(1);
    // The same release short of the plate brought the hand back before; now a full second passes
    // without it.
    EXPECT_EQ(hand.runningActions(), 0) << "no hand once a food was served";
}

TEST_F(CounterTest, TheBackKeyLeavesForTheTownMap) {
    enter();
    // The iris has ended by then and input is on, as the first test shows.
    seconds(1.5f);
    director_->keyReleased(engine::kBackKey);
    frames(1);
    EXPECT_EQ(screensMade(), std::vector<Screen>{Screen::levels});
}

TEST_F(CounterTest, EightCustomersFillTheBarAndTheNextLevelButtonPulses) {
    phase3_foodview& counter = enter();
    for (int customer = 1; customer <= phase3_foodview::kCustomersToServe; ++customer) {
        waitForOrder();
        serveTheOrder();
        ASSERT_EQ(counter.customersDone(), customer);
        EXPECT_FALSE(inputOn()) << "customer " << customer << " is leaving";
    }
    // Kept to compare later: the same pointer after the wait means that no new customer took the
    // place.
    const engine::SkeletonNode* last = counter.currentCustomer();
    engine::MenuItem& next = *counter.settingPanel()->button(SettingPanel::kNextLevel);
    seconds(6.5f);
    EXPECT_FALSE(inputOn());
    EXPECT_FLOAT_EQ(counter.progressBar()->percentage(), 100);
    EXPECT_GT(next.scale(), 0.5f);
    EXPECT_GT(next.runningActions(), 0);
    // serveTheOrder() waits 0.6 s after its last food, so the checks above come 7.1 s after it and
    // the next one at 8.1 s, on either side of the 8 s at which input returns.
    seconds(1);
    EXPECT_TRUE(inputOn()) << "8 s after the last order";
    EXPECT_EQ(counter.currentCustomer(), last) << "no ninth customer";
    // One thank-you for each customer, the last one included.
    EXPECT_EQ(device_.count("THANK YOU .mp3"), phase3_foodview::kCustomersToServe);
}

}  // namespace
}  // namespace counter_testing
