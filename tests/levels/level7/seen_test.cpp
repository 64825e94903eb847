// The candies to sort are taken where the child sees them: pressed with the mouse at the middle of what each paints
// in the window.

#include <gtest/gtest.h>

#include "candy_stage.h"
#include "engine/scene/sprite.h"
#include "levels/level7/candy_shop_rules.h"
#include "levels/level7/candy_sorting_scene.h"
#include "support/seen_finger.h"

namespace {

class SeenCandySorting : public candy_testing::CandyStage<phase7_candyView1> {
protected:
    SeenCandySorting() : CandyStage(stage_support::seenWindow()) {}
};

TEST_F(SeenCandySorting, EveryCandyToSortIsTakenWhereItShows) {
    phase7_candyView1& sorting = enter();
    seconds(1.5f);  // The candies have dropped onto their start spots.
    std::vector<std::pair<std::string, engine::Node*>> candies;
    for (int n = candy_shop::kFirstMixed; n <= candy_shop::kCandies; ++n)
        candies.emplace_back("candy " + std::to_string(n), sorting.candy(n));
    stage_support::SeenFinger mouse(*director_, *drawing_);
    EXPECT_EQ(mouse.takeEach(candies, {0.01f, 0}, [this] { seconds(1); }), std::vector<std::string>{});
}

}  // namespace
