/*
 * Plays the second shopping view with a simulated finger: goods are pressed on the shelf, slid to
 * the trolley and let go, and then the slots, hint bubbles, popup and input lock are read. shop()
 * is the usual entry; it sets the global Phase2_MainBunch to 1 before the scene is built, and the
 * expected places and pictures are asked of level2 for that same stock. The waits count from the
 * entry or the last touch, so each must outlast the flight or lock it stands for.
 */
#include "levels/level2/list_shopping_scene.h"

#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/handover.h"
#include "levels/level2/chore_popup.h"
#include "shelf_stage.h"

namespace level2_testing {
namespace {

using engine::Vec2;

// Seconds from the entry until the turn's lock has ended; at 3.2 the first test still finds input
// off.
constexpr float kInputOn = 3.6f;
constexpr Vec2 kTrolley{325, 190};  // Where a carried good lands in the trolley.
// A carried good rides 57.5 above the finger, so the finger goes to (325, 132.5) to bring the good
// to (325, 190).
constexpr Vec2 kHangs{0, 57.5f};
// Stock 1, turn 1 wants items 12, 11 and 4; item 3 it does not.
constexpr int kWanted[] = {12, 11, 4};
constexpr int kUnwanted = 3;

class ListShopping : public ShelfStage {
protected:
    Phase2_View2_shoppingView& shop() {
        Phase2_MainBunch = 1;
        return enter<Phase2_View2_shoppingView>(kInputOn);
    }
    static Vec2 onShelf(int item, int copy = 1) { return level2::shelfPlace(1, item, copy) + Vec2{0, 20}; }
    void carryToTrolley(int item, int copy = 1) {
        press(onShelf(item, copy));
        slide(onShelf(item, copy), kTrolley - kHangs);
        lift(kTrolley - kHangs);
    }
    // The position is compared exactly, so a good still in flight fails. Opacity 255 is part of it
    // because a good away from the shelf carries another value.
    static bool onItsShelf(const Phase2_View2_shoppingView& scene, int item, int copy) {
        const engine::Sprite* good = scene.good(item, copy);
        return good->position() == level2::shelfPlace(1, item, copy) && good->opacity() == 255 &&
               good->texture()->file == level2::goodsPicture(1, item) && good->localZOrder() == level2::shelfZ(copy);
    }
};

TEST_F(ListShopping, InputComesBackOnlyWhenTheTurnsLockEndsThoughTheBubbleOpensBefore) {
    Phase2_MainBunch = 1;
    Phase2_View2_shoppingView& scene = enter<Phase2_View2_shoppingView>(3.2f);
    EXPECT_TRUE(scene.isPopupOpen());
    EXPECT_FALSE(inputOn());
    seconds(0.4f);
    EXPECT_TRUE(inputOn());
    seconds(3.8f);  // Its closing changes no lock either.
    EXPECT_FALSE(scene.isPopupOpen());
    EXPECT_TRUE(inputOn());
}

TEST_F(ListShopping, ARightGoodGetsATickAndAWrongOneFliesBackWhenTheTrolleyIsFull) {
    Phase2_View2_shoppingView& scene = shop();
    carryToTrolley(kUnwanted);
    carryToTrolley(kWanted[0]);
    EXPECT_FALSE(scene.hintTick(1)->isVisible());
    EXPECT_TRUE(scene.hintTick(2)->isVisible());
    // Good 3 holds slot 1 and good 12 slot 2. Good 11 fills the third place, which sends the wrong
    // one off: 3 - 1 leaves 2.
    carryToTrolley(kWanted[1]);
    EXPECT_EQ(scene.trolleyCount(), 2);  // The wrong slot is free again at once.
    EXPECT_EQ(scene.slotItem(1), 0);
    seconds(2.4f);
    EXPECT_TRUE(onItsShelf(scene, kUnwanted, 1));
    EXPECT_TRUE(scene.hintBtn(1)->isVisible());
}

TEST_F(ListShopping, APickAfterALostLiftSendsTheHeldGoodHomeFirst) {
    Phase2_View2_shoppingView& scene = shop();
    press(onShelf(kUnwanted));
    moveTo(onShelf(kUnwanted) + Vec2{30, 0});
    // The scene does not learn of this lift, so good 3 still counts as held when good 4 is
    // pressed.
    liftUnheard({0, 0});
    press(onShelf(kWanted[2]));
    seconds(0.2f);
    EXPECT_TRUE(onItsShelf(scene, kUnwanted, 1));
    slide(onShelf(kWanted[2]), kTrolley - kHangs);  // The new pick is the one that goes in.
    EXPECT_EQ(scene.slotItem(1), kWanted[2]);
}

TEST_F(ListShopping, ANewTurnPutsAGoodStillInTheHandBackOnTheShelf) {
    Phase2_View2_shoppingView& scene = shop();
    press(onShelf(kUnwanted, 2));
    moveTo({600, 300});
    scene.HintPanelOpen();  // As the panel brings the next turn while the lift was lost.
    // No time passes after the call, so the good has to be set down at once and not flown home.
    EXPECT_TRUE(onItsShelf(scene, kUnwanted, 2));
    moveTo({650, 320});
    EXPECT_TRUE(onItsShelf(scene, kUnwanted, 2));  // Nothing is held any more.
}

TEST_F(ListShopping, InputStaysOffFromTheThirdRightGoodUntilTheNextTurnsLock) {
    Phase2_View2_shoppingView& scene = shop();
    for (int item : kWanted) carryToTrolley(item);
    EXPECT_FALSE(inputOn());
    // A check every tenth of a second catches input coming on briefly between two locks, which a
    // single check at the end would miss.
    for (float t = 0; t < 6.2f; t += 0.1f) {
        seconds(0.1f);
        EXPECT_FALSE(inputOn()) << t;
    }
    EXPECT_EQ(scene.turnNo(), 2);
    seconds(3.5f);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(scene.trolleyCount(), 0);
    for (int item : kWanted) EXPECT_TRUE(onItsShelf(scene, item, 1));
}

TEST_F(ListShopping, AGoodThatTakesABubbleStopsAPeekStillRunningThere) {
    Phase2_View2_shoppingView& scene = shop();
    // The finger works in the scene's coordinates and the bubble's position is in its parent's,
    // hence the way through the world.
    const Vec2 bubble = scene.hintBubble(1)->parent()->toWorld(scene.hintBubble(1)->position());
    press(scene.toLocal(bubble));
    lift(scene.toLocal(bubble));
    EXPECT_TRUE(scene.hintItem(1)->isVisible());
    EXPECT_FALSE(scene.hintBtn(1)->isVisible());
    carryToTrolley(kWanted[1]);
    seconds(0.6f);
    EXPECT_EQ(scene.slotItem(1), kWanted[1]);
    EXPECT_TRUE(scene.hintItem(1)->isVisible());
    EXPECT_FALSE(scene.hintBtn(1)->isVisible());
    // The peek may have drawn another missing good, so the picture proves that the bubble now
    // shows good 11 itself.
    EXPECT_EQ(scene.hintItem(1)->texture()->file, level2::listPicture(1, kWanted[1]));
}

TEST_F(ListShopping, ATapOnTheMothersFaceOpensTheThoughtBubbleAndPicksNothingBehindIt) {
    Phase2_View2_shoppingView& scene = shop();
    seconds(3.6f);  // The turn's own bubble has closed.
    ASSERT_FALSE(scene.isPopupOpen());
    const engine::Rect body = scene.mom()->boundingBox();
    const Vec2 face =
        scene.toLocal(scene.mom()->parent()->toWorld({body.centre().x, body.top() - 0.25f * body.height}));
    press(face);
    lift(face);
    seconds(0.6f);
    EXPECT_TRUE(scene.isPopupOpen());
    EXPECT_GT(scene.popupLayer()->bubble()->scale(), 0.7f);
    for (int item = 1; item <= level2::kItems; ++item) {
        for (int copy = 1; copy <= level2::kCopies; ++copy) EXPECT_TRUE(onItsShelf(scene, item, copy));
    }
}

}  // namespace
}  // namespace level2_testing
