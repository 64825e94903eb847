// Every food is taken where the child sees it: pressed with the mouse at the middle of what it paints in the window.

#include "counter_stage.h"
#include "support/seen_finger.h"

namespace counter_testing {
namespace {

class SeenCounter : public CounterStage {
protected:
    SeenCounter() : CounterStage(stage_support::seenWindow()) {}
};

TEST_F(SeenCounter, EveryFoodIsTakenAtTheMiddleOfWhereItShows) {
    ASSERT_TRUE(drawing_);
    phase3_foodview& counter = enter();
    waitForOrder();
    stage_support::SeenFinger mouse(*director_, *drawing_);
    // The pizza first: it stands in front of the burger.
    for (const int item : {12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
        const auto middle = mouse.middleOf(*counter.tableItem(item));
        ASSERT_TRUE(middle) << "food " << item << " shows nowhere";
        mouse.press(*middle);
        EXPECT_EQ(counter.selectedItem(), item) << "food " << item << " at " << mouse.pixel(*middle);
        mouse.lift(*middle);
        seconds(1);  // Home and free again.
    }
}

}  // namespace
}  // namespace counter_testing
