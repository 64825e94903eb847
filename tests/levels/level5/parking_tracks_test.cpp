/*
 * Checks the track-drawing rules by feeding touches to a ParkingTracks and reading back its track
 * lists, cell looks and trolley poses. Most tests start from the small openBoard; three use the
 * game's own boards, one of those with solver output and one with random scribbles. The usual path
 * is touchBegan on a trolley or track, touchMoved from cell to cell, then touchEnded, whose
 * Effects report the outcome. Trolleys, cells and steps are all numbered from one, and a trolley's
 * start cell is step one of its track.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>

#include "levels/level5/parking_boards.h"
#include "levels/level5/parking_tracks.h"
#include "parking_solver.h"

namespace {

using engine::Vec2;

/// A 5 by 5 lattice 100 apart with one trolley in the middle (cell 13) and its stand in the top left corner, and a
/// second trolley on cell 4 parking on cell 24.
ParkingBoard openBoard() {
    // Rows are numbered from the top while y grows upwards, so the y list falls. Cell 14 is in the
    // third row and fourth column, which puts its centre at (400, 500); cell 8, above the middle,
    // is at (300, 600).
    return {{100, 200, 300, 400, 500},
            {700, 600, 500, 400, 300},
            {{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}, {16, 17, 18, 19, 20}, {21, 22, 23, 24, 25}}},
            {{{13, 1, 0, 0}, {4, 24, 0, 0}}},
            0,
            0,
            0.78f,
            1,
            0.8f};
}

/// Touches the trolley, drags through the cells' centres and lifts.
ParkingTracks::Effects draw(ParkingTracks& tracks, int trolley, const std::vector<int>& cells) {
    // The touch lands on the trolley's box, so the first entry of `cells` is never used for a
    // move. It is there so that the same list can be compared with the finished track.
    tracks.touchBegan(tracks.trolleyBox(trolley).centre());
    // The finger jumps from centre to centre with nothing in between, so each cell must neighbour
    // the one before it or the step is refused.
    for (std::size_t i = 1; i < cells.size(); ++i) tracks.touchMoved(tracks.centre(cells[i]));
    // The list must not be empty, because back() needs an element.
    return tracks.touchEnded(tracks.centre(cells.back()));
}

// Reads the track from the start cell to the head. A trolley without a track has length 0 and
// gives an empty list.
std::vector<int> trackOf(const ParkingTracks& tracks, int trolley) {
    std::vector<int> cells;
    for (int step = 1; step <= tracks.trackLength(trolley); ++step) cells.push_back(tracks.trackBox(trolley, step));
    return cells;
}

TEST(ParkingTracks, EveryBoardIsSolvedByDrawingItsTracks) {
    for (int puzzle = 1; puzzle <= kParkingPuzzles; ++puzzle) {
        SCOPED_TRACE("puzzle " + std::to_string(puzzle));
        const ParkingBoard& board = parkingBoard(puzzle);
        // The solution holds one cell list per trolley. The assertion after it must stop the test
        // on an unsolved board, since the loop dereferences the result.
        const auto solution = solveBoard(board);
        ASSERT_TRUE(solution);
        ParkingTracks tracks(board);
        ParkingTracks::Effects last;
        for (int t = 1; t <= tracks.trolleyCount(); ++t) {
            // Looks at the lift of the trolley before this one, so `solved` must stay false until
            // the last trolley has been drawn. In the first pass it sees the untouched default.
            EXPECT_FALSE(last.solved);
            // Trolleys count from 1 and the solution's lists from 0. Earlier tracks stay on the
            // board, so each new one is drawn among them.
            last = draw(tracks, t, (*solution)[static_cast<std::size_t>(t - 1)]);
            EXPECT_EQ(trackOf(tracks, t), (*solution)[static_cast<std::size_t>(t - 1)]);
            EXPECT_TRUE(tracks.isTrackComplete(t));
            EXPECT_EQ(tracks.trackDirection(t, tracks.trackLength(t) + 1), 0);  // No turn on the stand.
        }
        EXPECT_TRUE(last.solved);
    }
}

TEST(ParkingTracks, TheFirstStepTurnsTheTrolleyAndBacksItOff) {
    struct Case {
        int next;
        float rotation;
        Vec2 position;
        float pieceRotation;
        float linkRotation;
        bool flipped;
    };
    // The middle cell's centre is (300, 500), and the trolley ends 22 behind it: a step right to
    // cell 14 moves it to x 278, a step left to x 322. The straight piece looks alike both ways
    // and only knows 0 or 90, while the link has a rotation for each of the four directions and is
    // flipped for left and down.
    const Case cases[] = {{14, 90, {278, 500}, 90, 90, false},
                          {12, -90, {322, 500}, 90, -90, true},
                          {8, 0, {300, 478}, 0, 0, false},
                          {18, 180, {300, 522}, 0, 180, true}};
    for (const Case& c : cases) {
        // A fresh board for each case, so no earlier track or heading affects the first step.
        ParkingTracks tracks(openBoard());
        tracks.touchBegan(tracks.centre(13));
        tracks.touchMoved(tracks.centre(c.next));
        EXPECT_EQ(tracks.trolleyPose(1).rotation, c.rotation);
        EXPECT_EQ(tracks.trolleyPose(1).position, c.position);
        const ParkingTracks::CellLook& start = tracks.look(13);
        EXPECT_TRUE(start.pieceShown && start.linkShown);
        EXPECT_EQ(start.piece, 0);
        EXPECT_EQ(start.pieceRotation, c.pieceRotation);
        EXPECT_EQ(start.linkRotation, c.linkRotation);
        EXPECT_EQ(start.linkFlipped, c.flipped);
        EXPECT_FALSE(tracks.look(c.next).pieceShown);  // The head shows nothing yet.
        // The start cell counts, so one step makes a length of 2.
        EXPECT_EQ(tracks.trackLength(1), 2);
    }
}

TEST(ParkingTracks, ATurnDrawsItsCornerAndRemembersTheTurn) {
    // Two steps from the middle cell: the corner is drawn on the first of them.
    struct Case {
        int first;
        int second;
        int piece;
        int turn;
    };
    // Each corner picture serves two paths that run through it in opposite senses. Picture 1 joins
    // up then right, a clockwise turn of 90, and also left then down, a turn of -90.
    const Case cases[] = {{8, 9, 1, 90},   {18, 19, 4, -90}, {8, 7, 2, -90},  {18, 17, 3, 90},
                          {14, 9, 3, -90}, {12, 7, 4, 90},   {14, 19, 2, 90}, {12, 17, 1, -90}};
    for (const Case& c : cases) {
        ParkingTracks tracks(openBoard());
        tracks.touchBegan(tracks.centre(13));
        tracks.touchMoved(tracks.centre(c.first));
        tracks.touchMoved(tracks.centre(c.second));
        const ParkingTracks::CellLook& corner = tracks.look(c.first);
        EXPECT_EQ(corner.piece, c.piece) << c.first << " then " << c.second;
        EXPECT_EQ(corner.pieceRotation, 0);
        EXPECT_TRUE(corner.pieceRaised);
        // The turn is kept under the step that follows the corner: the corner cell is step 2, yet
        // its turn is read at step 3, and step 2 itself holds 0.
        EXPECT_EQ(tracks.trackDirection(1, 3), c.turn);
        EXPECT_EQ(tracks.trackDirection(1, 2), 0);
    }
}

TEST(ParkingTracks, DraggingBackShortensAndTheStartCellClears) {
    ParkingTracks tracks(openBoard());
    tracks.touchBegan(tracks.centre(13));
    for (const int cell : {14, 15, 10}) tracks.touchMoved(tracks.centre(cell));
    ASSERT_EQ(trackOf(tracks, 1), (std::vector<int>{13, 14, 15, 10}));

    tracks.touchMoved(tracks.centre(15));  // Back over the track: the head falls back before the finger...
    EXPECT_EQ(trackOf(tracks, 1), (std::vector<int>{13, 14}));
    EXPECT_EQ(tracks.tag(15), ParkingTracks::kFree);
    EXPECT_EQ(tracks.tag(10), ParkingTracks::kFree);
    EXPECT_TRUE(tracks.look(14).pieceShown);  // The new head keeps its piece until the track leaves it again.
    tracks.touchMoved(tracks.centre(15));     // ...and the cell under it comes back.
    EXPECT_EQ(trackOf(tracks, 1), (std::vector<int>{13, 14, 15}));

    // The same pair of moves again: the first cuts the track back to before cell 14, the second
    // takes cell 14 as a new step.
    tracks.touchMoved(tracks.centre(14));
    tracks.touchMoved(tracks.centre(14));
    ASSERT_EQ(trackOf(tracks, 1), (std::vector<int>{13, 14}));
    tracks.touchMoved(tracks.centre(13));  // Into the start cell: the track is the start cell alone.
    EXPECT_EQ(trackOf(tracks, 1), (std::vector<int>{13}));
    EXPECT_EQ(tracks.tag(13), 1);
    EXPECT_FALSE(tracks.look(13).pieceShown || tracks.look(13).linkShown);
    EXPECT_EQ(tracks.trolleyPose(1).position, (Vec2{278, 500}));  // It keeps the pose of its first step...
    EXPECT_EQ(tracks.headPoint(), tracks.centre(13));             // ...but steps are measured from the cell.
    // The first track left to the right and this one goes up, so a start cell reached by dragging
    // back accepts another heading.
    tracks.touchMoved(tracks.centre(8));
    EXPECT_EQ(trackOf(tracks, 1), (std::vector<int>{13, 8}));
}

TEST(ParkingTracks, OnlyTheTrolleysOwnCellClearsItsTrack) {
    // Puzzle 1: the trolley on cell 24 steps up into cell 1, and so stands back over the upper edge of cell 9.
    ParkingTracks tracks(parkingBoard(1));
    tracks.touchBegan(tracks.trolleyBox(1).centre());
    for (const int cell : {1, 2, 6, 10}) tracks.touchMoved(tracks.centre(cell));
    ASSERT_EQ(trackOf(tracks, 1), (std::vector<int>{24, 1, 2, 6, 10}));
    // Two points inside the upper edge of cell 9, where the cell's box and the backed-off
    // trolley's box overlap.
    const Vec2 underTheTrolley{tracks.centre(9).x, tracks.cellBox(9).top() - 2};
    // Without this overlap the next move would be an ordinary step and would prove nothing about
    // the trolley's box.
    ASSERT_TRUE(tracks.trolleyBox(1).contains(underTheTrolley));

    tracks.touchMoved(underTheTrolley);
    EXPECT_EQ(trackOf(tracks, 1), (std::vector<int>{24, 1, 2, 6, 10, 9}));
    // Cell 24 is the start cell itself, so the whole track goes except for that cell.
    tracks.touchMoved(tracks.centre(24));
    EXPECT_EQ(trackOf(tracks, 1), (std::vector<int>{24}));
}

TEST(ParkingTracks, MovesThatBreakARuleChangeNothing) {
    struct Case {
        const char* what;
        std::vector<int> moves;
        // What must remain: the start cell and the steps made before the refused one. For {8, 3,
        // 4} that is {13, 8, 3}.
        std::vector<int> track;
    };
    const Case cases[] = {
        {"two cells at once", {3}, {13}},
        {"onto another track", {14}, {13}},
        {"onto another track after a step", {8, 9}, {13, 8}},
        {"into another trolley's start cell", {8, 3, 4}, {13, 8, 3}},
        {"diagonally", {7}, {13}},
    };
    for (const Case& c : cases) {
        ParkingTracks tracks(openBoard());
        // Trolley 2's finished track fills the fourth column from cell 4 down to cell 24. It has
        // to be there first, as it is what blocks cells 14, 9 and 4 for trolley 1.
        draw(tracks, 2, {4, 9, 14, 19, 24});
        tracks.touchBegan(tracks.trolleyBox(1).centre());
        for (const int cell : c.moves) tracks.touchMoved(tracks.centre(cell));
        EXPECT_EQ(trackOf(tracks, 1), c.track) << c.what;
    }
}

TEST(ParkingTracks, APickedUpFirstStepCannotReverse) {
    ParkingTracks tracks(openBoard());
    draw(tracks, 1, {13, 12, 11});
    tracks.touchBegan(tracks.centre(12));  // The head falls back to the start cell, still heading left.
    ASSERT_EQ(trackOf(tracks, 1), (std::vector<int>{13}));
    // Cell 14 is a free neighbour, so only the kept heading can refuse it: going right would
    // reverse the first step to the left.
    tracks.touchMoved(tracks.centre(14));
    EXPECT_EQ(trackOf(tracks, 1), (std::vector<int>{13}));
    tracks.touchMoved(tracks.centre(12));
    EXPECT_EQ(trackOf(tracks, 1), (std::vector<int>{13, 12}));
}

TEST(ParkingTracks, ATapLeavesNoTrackAndATouchOnATrackPicksItUpThere) {
    ParkingTracks tracks(openBoard());
    tracks.touchBegan(tracks.trolleyBox(1).centre());
    // A lift with no step made removes even the start cell from the track, hence length 0 and not
    // 1.
    tracks.touchEnded(tracks.trolleyBox(1).centre());
    EXPECT_EQ(tracks.trackLength(1), 0);
    EXPECT_EQ(tracks.currentTroly(), 0);
    // After the lift no trolley is current, so a move alone must not start a track.
    tracks.touchMoved(tracks.centre(14));
    EXPECT_EQ(tracks.trackLength(1), 0);

    draw(tracks, 1, {13, 12, 11, 6});
    const ParkingTracks::Effects picked = tracks.touchBegan(tracks.centre(11));
    EXPECT_TRUE(picked.selected);
    // The track is cut to before the touched cell: touching 11 leaves 12 as the head, while the
    // marker stands on 11 under the finger.
    EXPECT_EQ(trackOf(tracks, 1), (std::vector<int>{13, 12}));
    EXPECT_EQ(tracks.headBox(), 12);
    EXPECT_EQ(tracks.markerPosition(), tracks.centre(11));
    EXPECT_TRUE(tracks.look(12).pieceShown);  // The new head keeps what it had.
    tracks.touchMoved(tracks.centre(7));
    EXPECT_EQ(trackOf(tracks, 1), (std::vector<int>{13, 12, 7}));
    // Cell 12 was passed straight through on the way to 11, so the step up to 7 has to replace its
    // piece with a corner.
    EXPECT_EQ(tracks.look(12).piece, 4);  // Left, then up.
}

// The cells' boxes leave seams between them, across which the pieces of a track meet.
TEST(ParkingTracks, ATouchOnTheSeamBetweenTwoCellsOfATrackPicksItUpAtTheNearer) {
    struct Case {
        float x;
        // The track that remains after the touch, not a direction.
        std::vector<int> left;
    };
    // The midpoint between the two centres is x 150. At 149.5 cell 11 is nearer and the cut leaves
    // {13, 12}; at 150.5 cell 12 is nearer and only the start cell stays.
    const Case cases[] = {{149.5f, {13, 12}}, {150.5f, {13}}};  // Cell 11 stands at x 100, cell 12 at 200.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        ParkingTracks tracks(openBoard());
        draw(tracks, 1, {13, 12, 11, 6});
        const Vec2 seam{c.x, 500};
        ASSERT_FALSE(tracks.cellBox(11).contains(seam) || tracks.cellBox(12).contains(seam));
        EXPECT_TRUE(tracks.touchBegan(seam).selected);
        EXPECT_EQ(trackOf(tracks, 1), c.left);
    }
}

TEST(ParkingTracks, ATouchOnTheStandOfAFinishedTrackKeepsItWhole) {
    ParkingTracks tracks(openBoard());
    const ParkingTracks::Effects lifted = draw(tracks, 1, {13, 8, 3, 2, 1});
    ASSERT_TRUE(tracks.isTrackComplete(1));
    // Trolley 2 has no track yet, so one finished track does not solve the board.
    EXPECT_FALSE(lifted.solved);
    // The track enters the stand from cell 2, heading left, and -90 is the rotation for left.
    EXPECT_EQ(tracks.standRotation(1), -90);

    // On another cell of the track this touch would cut it back to before that cell; the stand of
    // a finished track is the exception.
    const ParkingTracks::Effects picked = tracks.touchBegan(tracks.centre(1));
    EXPECT_TRUE(picked.selected);
    EXPECT_EQ(tracks.currentTroly(), 1);
    EXPECT_EQ(tracks.headBox(), 1);
    EXPECT_TRUE(tracks.isTrackComplete(1));
    EXPECT_EQ(trackOf(tracks, 1), (std::vector<int>{13, 8, 3, 2, 1}));
    // Cell 6 is free and lies right below the stand, so the refusal comes from the track being
    // complete and not from distance.
    tracks.touchMoved(tracks.centre(6));  // A finished track takes no new cell.
    EXPECT_EQ(tracks.trackLength(1), 5);

    tracks.touchMoved(tracks.centre(2));  // Dragging back shortens it as anywhere.
    tracks.touchMoved(tracks.centre(2));
    EXPECT_EQ(trackOf(tracks, 1), (std::vector<int>{13, 8, 3, 2}));
    EXPECT_FALSE(tracks.isTrackComplete(1));
    tracks.touchMoved(tracks.centre(1));
    EXPECT_TRUE(tracks.isTrackComplete(1));
    EXPECT_EQ(tracks.touchEnded(tracks.centre(1)).solved, false);
}

TEST(ParkingTracks, AFrozenBoardTakesNoTouch) {
    ParkingTracks tracks(openBoard());
    tracks.freeze();
    tracks.touchBegan(tracks.trolleyBox(1).centre());
    tracks.touchMoved(tracks.centre(14));
    // No touch was taken up, so there is nothing to lift either.
    EXPECT_FALSE(tracks.touchEnded(tracks.centre(14)).lifted);
    EXPECT_EQ(tracks.trackLength(1), 0);
    EXPECT_EQ(tracks.currentTroly(), 0);
}

// Compares places in the lattice, not distances in points. The sum is 1 for a row or column
// neighbour, 2 for a diagonal one and 0 for the same cell.
bool areNeighbours(const ParkingBoard& board, int a, int b) {
    const auto [ax, ay] = board.crossing(a);
    const auto [bx, by] = board.crossing(b);
    return std::abs(ax - bx) + std::abs(ay - by) == 1;
}

// A child's scribbles: a finger wandering in small jerks, now and then lifting and landing on a trolley or on a
// track. Whatever it does, every track steps from a cell to a row or column neighbour.
TEST(ParkingTracks, ScribblesOnEveryBoardStepOnlyToNeighbours) {
    // A fixed seed makes the same scribbles come on every run, so a failure can be repeated.
    std::mt19937 random(20261229);
    std::uniform_real_distribution<float> jerk(-45, 45);
    std::uniform_int_distribution<int> chance(0, 99);
    for (int puzzle = 1; puzzle <= kParkingPuzzles; ++puzzle) {
        SCOPED_TRACE("puzzle " + std::to_string(puzzle));
        const ParkingBoard& board = parkingBoard(puzzle);
        ParkingTracks tracks(board);
        Vec2 finger = tracks.trolleyBox(1).centre();
        tracks.touchBegan(finger);
        for (int move = 0; move < 6000; ++move) {
            // About 2 moves in 100 lift the finger, some 120 times per board. Half of the landings
            // are on a trolley and the rest on a random cell, which may hold a track to pick up or
            // nothing.
            if (chance(random) < 2) {
                tracks.touchEnded(finger);
                const int t = 1 + chance(random) % tracks.trolleyCount();
                finger = chance(random) < 50 ? tracks.trolleyBox(t).centre()
                                             : tracks.centre(1 + chance(random) % tracks.cellCount());
                tracks.touchBegan(finger);
                continue;
            }
            finger = finger + Vec2{jerk(random), jerk(random)};
            finger.x = std::clamp(finger.x, 60.f, 820.f);
            finger.y = std::clamp(finger.y, 120.f, 760.f);
            tracks.touchMoved(finger);
            // Rebuilt after each move and shared by all trolleys, so it catches a cell used by two
            // tracks as well as one used twice by the same track.
            std::set<int> used;
            for (int t = 1; t <= tracks.trolleyCount(); ++t) {
                for (int step = 1; step <= tracks.trackLength(t); ++step) {
                    const int cell = tracks.trackBox(t, step);
                    ASSERT_TRUE(used.insert(cell).second) << "cell " << cell << " on two tracks";
                    // boxStep must stay the inverse of trackBox, also after a track has been cut
                    // back and drawn again.
                    ASSERT_EQ(tracks.boxStep(t, cell), step);
                    if (step > 1) {
                        ASSERT_TRUE(areNeighbours(board, tracks.trackBox(t, step - 1), cell))
                            << "trolley " << t << " stepped from " << tracks.trackBox(t, step - 1) << " to " << cell;
                    }
                }
                // Nothing may be stored past the head: a turn left over from a longer track would
                // show up here.
                ASSERT_EQ(tracks.trackDirection(t, tracks.trackLength(t) + 1), 0);
            }
        }
    }
}

}  // namespace
