/*
 * Plays the jigsaw of shelf goods with a simulated finger: a piece is pressed at its place on the
 * panel, slid to its gap and let go. The scene judges a piece while it moves, so placedCount() can
 * change before the lift, and a piece that fits nowhere goes home after it. Piece numbers are not
 * item numbers; the scene's pieceItemOf() links the two, and a gap is found by item number plus a
 * tag offset. The last piece and the back key both ask for another screen, which is read from
 * screensMade().
 */
#include "levels/level2/shelf_puzzle_scene.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/scene/sprite.h"
#include "globals/handover.h"
#include "shelf_stage.h"

namespace level2_testing {
namespace {

using engine::Vec2;

constexpr float kInputOn = 4.2f;
// The piece rides 94 above the finger, so a finger at the gap's centre minus this brings the piece
// onto the gap.
constexpr Vec2 kHangs{0, 94};

class ShelfPuzzle : public ShelfStage {
protected:
    Phase2_View1_ZigPuzzel& puzzle() { return enter<Phase2_View1_ZigPuzzel>(kInputOn); }
    static Vec2 gapOf(const Phase2_View1_ZigPuzzel& puzzle, int j) {
        const engine::Node* gap = puzzle.childByTag(puzzle.pieceItemOf(j) + Phase2_View1_ZigPuzzel::kEmptyPlaceTag);
        return gap->boundingBox().centre();
    }
    // Free on the panel means all three: exactly in place, fully opaque and at full size. A piece
    // in the hand has opacity 250.
    static bool home(const Phase2_View1_ZigPuzzel& puzzle, int j) {
        const engine::Sprite* piece = puzzle.piece(j);
        return piece->position() == Phase2_View1_ZigPuzzel::panelPlace(j) && piece->opacity() == 255 &&
               piece->scale() == 1;
    }
};

TEST_F(ShelfPuzzle, APieceCarriedOntoItsGapFillsItAndThePieceIsGone) {
    Phase2_View1_ZigPuzzel& scene = puzzle();
    const Vec2 gap = gapOf(scene, 1);
    press(Phase2_View1_ZigPuzzel::panelPlace(1));
    slide(Phase2_View1_ZigPuzzel::panelPlace(1), gap - kHangs);
    // Checked before the lift, as the move alone places the piece.
    EXPECT_EQ(scene.placedCount(), 1);
    const auto* filled = static_cast<const engine::Sprite*>(
        scene.childByTag(scene.pieceItemOf(1) + Phase2_View1_ZigPuzzel::kEmptyPlaceTag));
    EXPECT_EQ(filled->texture()->file, level2::goodsPicture(Phase2_MainBunch, scene.pieceItemOf(1)));
    lift(gap - kHangs);
    seconds(0.3f);
    press(Phase2_View1_ZigPuzzel::panelPlace(1));  // Nothing is left to pick there.
    // A placed piece keeps the 250 of a taken one, and the press must not bring it back to the
    // panel.
    EXPECT_EQ(scene.piece(1)->opacity(), 250);
    EXPECT_NE(scene.piece(1)->position(), Phase2_View1_ZigPuzzel::panelPlace(1));
}

TEST_F(ShelfPuzzle, APieceLetGoOnAnotherGapFliesBackToThePanel) {
    Phase2_View1_ZigPuzzel& scene = puzzle();
    const Vec2 from = Phase2_View1_ZigPuzzel::panelPlace(1);
    const Vec2 other = gapOf(scene, 7) - kHangs;
    press(from);
    // Along the panel first and then straight to gap 7: a slanting way could cross gap 1, where
    // moving alone would place the piece.
    slide(from, {other.x, from.y});
    slide({other.x, from.y}, other);
    EXPECT_EQ(scene.placedCount(), 0);
    lift(other);
    seconds(0.3f);
    EXPECT_TRUE(home(scene, 1));
}

TEST_F(ShelfPuzzle, APickAfterALostLiftSendsTheHeldPieceHomeFirst) {
    Phase2_View1_ZigPuzzel& scene = puzzle();
    press(Phase2_View1_ZigPuzzel::panelPlace(2));
    moveTo(Phase2_View1_ZigPuzzel::panelPlace(2) + Vec2{0, 60});
    liftUnheard({0, 0});
    press(Phase2_View1_ZigPuzzel::panelPlace(5));
    seconds(0.3f);
    EXPECT_TRUE(home(scene, 2));
    EXPECT_EQ(scene.piece(5)->opacity(), 250);  // The new pick is in the hand.
}

TEST_F(ShelfPuzzle, TheSeventhPieceLeadsToTheListShoppingWithoutAnIris) {
    Phase2_View1_ZigPuzzel& scene = puzzle();
    for (int j = 1; j <= level2::kPieces; ++j) {
        press(Phase2_View1_ZigPuzzel::panelPlace(j));
        slide(Phase2_View1_ZigPuzzel::panelPlace(j), gapOf(scene, j) - kHangs);
        lift(gapOf(scene, j) - kHangs);
    }
    EXPECT_EQ(scene.placedCount(), 7);
    seconds(3.4f);
    // enter() builds the puzzle without makeScene, so the list is empty until the puzzle itself
    // asks for a screen. The request has to fall between 3.4 and 3.7 s after the last lift.
    EXPECT_TRUE(screensMade().empty());
    seconds(0.3f);
    ASSERT_EQ(screensMade().size(), 1u);
    EXPECT_EQ(screensMade().front(), Screen::listShopping);
}

TEST_F(ShelfPuzzle, APlacedPieceIsPraisedUnlessAPraiseOfLessThanASecondAgoHoldsTheLock) {
    Phase2_View1_ZigPuzzel& scene = puzzle();
    const std::set<std::string> lines{"GOOD JOB .mp3",       "THAT'S RIGHT .mp3", "THAT'S CORRECT .mp3",
                                      "VERY WELL DONE .mp3", "EXCELLENT .mp3",    "MARVELOUS .mp3",
                                      "TOO GOOD.mp3",        "CORRECT .mp3"};
    // Which line is spoken is left open, so a praise is counted whichever of the eight files was
    // played.
    auto praises = [&] {
        return std::count_if(device_.played.begin(), device_.played.end(),
                             [&](const std::string& file) { return lines.count(file) > 0; });
    };
    auto place = [&](int j) {
        const Vec2 from = Phase2_View1_ZigPuzzel::panelPlace(j);
        const Vec2 onGap = gapOf(scene, j) - kHangs;
        press(from);
        slide(from, onGap);
        lift(onGap);
    };
    place(1);
    EXPECT_EQ(praises(), 1);
    seconds(0.5f);
    place(2);
    EXPECT_EQ(scene.placedCount(), 2);
    EXPECT_EQ(praises(), 1);
    // The first praise is now more than 1 s old (0.5 + 0.55), but piece 2 was placed only about
    // 0.55 s ago. Praise for piece 3 therefore shows that an unpraised piece does not renew the
    // lock.
    seconds(0.55f);
    place(3);
    EXPECT_EQ(praises(), 2);
}

TEST_F(ShelfPuzzle, TheBackKeyLeavesForTheLevelScreenAndNothingOfThePuzzleGoesOn) {
    Phase2_View1_ZigPuzzel& scene = puzzle();
    director_->keyReleased(engine::kBackKey);
    frames(1);
    EXPECT_FALSE(scene.isScheduled(&Phase2_View1_ZigPuzzel::showHandIndication));
    ASSERT_EQ(screensMade().size(), 1u);
    EXPECT_EQ(screensMade().front(), Screen::levels);
}

}  // namespace
}  // namespace level2_testing
