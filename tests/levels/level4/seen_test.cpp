// The tools and the delivered boxes are taken where the child sees them: pressed with the mouse at the middle of
// what each paints in the window.

#include "clean_up_stage.h"
#include "engine/scene/sprite.h"
#include "support/seen_finger.h"

namespace clean_up_testing {
namespace {

using Things = stage_support::SeenFinger::Things;

class SeenShop : public CleanUpStage {
protected:
    SeenShop() : CleanUpStage(stage_support::seenWindow()), mouse_(*director_, *drawing_) {}
    stage_support::SeenFinger mouse_;
};

TEST_F(SeenShop, TheToolsOfBothStagesAreTakenWhereTheyShow) {
    for (const int first : {1, 3}) {
        if (first == 3) {
            // The second stage's tools come in where the first stage's stood, which have slid away to the right.
            for (const int gone : {1, 2}) shop().toolIcon(gone)->setPosition({2000, 466});
            shop().toolIcon(3)->setPosition(Phase4::upperIconIn());
            shop().toolIcon(4)->setPosition(Phase4::lowerIconIn());
        }
        // A tool taken leaves its picture in the panel; the tool in the hand is another.
        for (const int tool : {first, first + 1}) {
            const auto middle = mouse_.middleOf(*shop().toolIcon(tool));
            ASSERT_TRUE(middle) << "tool " << tool;
            mouse_.press(*middle);
            EXPECT_EQ(shop().activeTool(), tool) << "at " << mouse_.pixel(*middle);
            mouse_.lift(*middle);
            seconds(1);
        }
    }
}

TEST_F(SeenShop, EveryBoxOnTopOfTheTruckIsTakenWhereItShows) {
    shop().Truck_Anter();
    seconds(5.6f);
    // Boxes 4 to 6 lie on 1 to 3, which look the same and are taken only once the box above is on its shelf.
    Things boxes;
    for (int i = 4; i <= Phase4::kBoxes; ++i) {
        shop().box(i - 3)->setVisible(false);
        boxes.emplace_back("box " + std::to_string(i), shop().box(i));
    }
    EXPECT_EQ(mouse_.takeEach(boxes, {0.02f, 0}, [this] { seconds(1); }), std::vector<std::string>{});
}

TEST_F(SeenShop, EveryBoxUnderneathIsTakenWhereItShowsOnceTheOneAboveIsShelved) {
    shop().Truck_Anter();
    seconds(5.6f);
    // Box 4 goes to place 2, boxes 5 and 6 to place 3, each held over a spot of its place.
    const std::pair<int, int> shelvings[] = {{4, 3}, {5, 5}, {6, 6}};
    for (const auto& [box, spot] : shelvings) {
        const engine::Vec2 over = shop().shelves().spot(spot) - engine::Vec2{0, 120};
        press(shop().box(box)->position());
        moveTo(over);
        lift(over);
        seconds(1.5f);
    }
    ASSERT_EQ(shop().boxesShelved(), 3);
    Things boxes;
    for (int i = 1; i <= 3; ++i) boxes.emplace_back("box " + std::to_string(i), shop().box(i));
    EXPECT_EQ(mouse_.takeEach(boxes, {0.02f, 0}, [this] { seconds(1); }), std::vector<std::string>{});
}

}  // namespace
}  // namespace clean_up_testing
