// The waste on the truck is taken where the child sees it: pressed with the mouse at the middle of what it paints
// in the window.

#include "support/seen_finger.h"
#include "yard_stage.h"

namespace yard_testing {
namespace {

class SeenYard : public YardStage {
protected:
    SeenYard() : YardStage(stage_support::seenWindow()) {}
};

TEST_F(SeenYard, EveryPieceOfWasteOnTheTruckIsTakenWhereItShows) {
    waitForTheTruck();
    stage_support::SeenFinger::Things waste;
    for (int code = 1; code <= 7; ++code) waste.emplace_back("waste " + std::to_string(code), yard_->truckItem(code));
    stage_support::SeenFinger mouse(*director_, *drawing_);
    EXPECT_EQ(mouse.takeEach(waste, {0, 0.03f}, [this] { seconds(1); }), std::vector<std::string>{});
}

TEST_F(SeenYard, EveryProductOfTheMachinesIsTakenWhereItShows) {
    sortTheLoadAndRunTheMachines();
    stage_support::SeenFinger::Things products;
    for (int k = 1; k <= 3; ++k) products.emplace_back("product " + std::to_string(k), yard_->productSprite(k));
    stage_support::SeenFinger mouse(*director_, *drawing_);
    EXPECT_EQ(mouse.takeEach(products, {0, 0.03f}, [this] { seconds(1); }), std::vector<std::string>{});
}

}  // namespace
}  // namespace yard_testing
