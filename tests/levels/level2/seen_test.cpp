// The puzzle's pieces and the shelf's goods are taken where the child sees them: pressed with the mouse at the
// middle of what each paints in the window.

#include "engine/scene/sprite.h"
#include "globals/handover.h"
#include "levels/level2/list_shopping_scene.h"
#include "levels/level2/shelf_puzzle_scene.h"
#include "shelf_stage.h"
#include "support/seen_finger.h"

namespace level2_testing {
namespace {

using Things = stage_support::SeenFinger::Things;

class SeenShelf : public ShelfStage {
protected:
    SeenShelf() : ShelfStage(stage_support::seenWindow()), mouse_(*director_, *drawing_) {}
    stage_support::SeenFinger mouse_;
};

TEST_F(SeenShelf, EveryPieceOfThePuzzleIsTakenWhereItShows) {
    auto& puzzle = enter<Phase2_View1_ZigPuzzel>(4.2f);
    Things pieces;
    for (int j = 1; j <= level2::kPieces; ++j) pieces.emplace_back("piece " + std::to_string(j), puzzle.piece(j));
    EXPECT_EQ(mouse_.takeEach(pieces, {0.02f, 0}, [this] { seconds(1); }), std::vector<std::string>{});
}

TEST_F(SeenShelf, EveryGoodOnTheShelfIsTakenWhereItShows) {
    Phase2_MainBunch = 1;
    auto& shop = enter<Phase2_View2_shoppingView>(5.5f);
    Things goods;
    for (int item = 1; item <= level2::kItems; ++item) {
        for (int copy = 1; copy <= level2::kCopies; ++copy) {
            engine::Sprite* good = shop.good(item, copy);
            // What the mother's head hides is hers to take.
            if (good->boundingBox().meets(Phase2_View2_shoppingView::kThoughtZone)) continue;
            goods.emplace_back("good " + std::to_string(item) + " copy " + std::to_string(copy), good);
        }
    }
    EXPECT_EQ(mouse_.takeEach(goods, {0.02f, 0}, [this] { seconds(1); }), std::vector<std::string>{});
}

}  // namespace
}  // namespace level2_testing
