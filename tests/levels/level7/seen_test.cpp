// The candies to sort are taken where the child sees them: pressed with the mouse at the middle of what each paints
// in the window.

#include <gtest/gtest.h>

#include "candy_stage.h"
#include "engine/scene/sprite.h"
#include "levels/level7/candy_bags_scene.h"
#include "levels/level7/candy_shop_rules.h"
#include "levels/level7/candy_sorting_scene.h"
#include "support/seen_finger.h"

namespace {

class SeenCandySorting : public candy_testing::CandyStage<phase7_candyView1> {
protected:
    // Both fixtures of this file run in the window made by seenWindow, because a press here goes
    // to a place in the painted window and not to a node's own coordinates.
    SeenCandySorting() : CandyStage(stage_support::seenWindow()) {}
};

TEST_F(SeenCandySorting, EveryCandyToSortIsTakenWhereItShows) {
    phase7_candyView1& sorting = enter();
    seconds(1.5f);  // The candies have dropped onto their start spots.
    stage_support::SeenFinger::Things candies;
    // Each candy is paired with a name, so a failure can say which one it was.
    for (int n = candy_shop::kFirstMixed; n <= candy_shop::kCandies; ++n)
        candies.emplace_back("candy " + std::to_string(n), sorting.candy(n));
    stage_support::SeenFinger mouse(*director_, *drawing_);
    // The expected value is an empty list, and a failure prints the strings that came back. The
    // callback lets a second of play pass.
    EXPECT_EQ(mouse.takeEach(candies, {0.01f, 0}, [this] { seconds(1); }), std::vector<std::string>{});
}

class SeenCandyBags : public candy_testing::CandyStage<phase7_candyView2> {
protected:
    SeenCandyBags() : CandyStage(stage_support::seenWindow()) {}
};

TEST_F(SeenCandyBags, EveryPlateOfCandiesIsTakenWhereItsCandiesShow) {
    phase7_candyView2& bags = enter();
    seconds(1.5f);
    stage_support::SeenFinger mouse(*director_, *drawing_);
    for (const candy_shop::PressArea& area : candy_shop::pressAreas()) {
        std::vector<engine::Node*> candies;
        for (const int n : area.taken) candies.push_back(bags.standCandy(n));
        const auto middle = mouse.middleOf(candies);
        // An empty result ends the test here, because the lines below dereference it.
        ASSERT_TRUE(middle) << "kind " << area.kind;
        mouse.press(*middle);
        // The held kind is read between press and lift, while the mouse button is still down.
        EXPECT_EQ(bags.heldKind(), area.kind) << "at " << mouse.pixel(*middle);
        mouse.lift(*middle);
        seconds(1);
    }
}

}  // namespace
