/*
 * Checks the table of parking boards against the level arrays, against known cell centres, against
 * the hit box size used by the tracks and against the committed picture sheet. Puzzles, cells and
 * spots in the level arrays count from 1, while a board's trolley list counts from 0. The tests
 * work on the plain data and need no director or scene.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "board_sheet.h"
#include "levels/level5/parking_boards.h"
#include "levels/level5/parking_tracks.h"

namespace {

TEST(ParkingBoards, CountsMatchTheLatticeAndEveryEndIsItsOwnCell) {
    for (int puzzle = 1; puzzle <= kParkingPuzzles; ++puzzle) {
        SCOPED_TRACE("puzzle " + std::to_string(puzzle));
        const ParkingBoard& board = parkingBoard(puzzle);
        EXPECT_EQ(board.cellCount(), LevelMaxBox[puzzle]);
        EXPECT_EQ(board.trolleyCount(), LevelMaxTroly[puzzle]);
        EXPECT_EQ(LevelBoxSize[puzzle], 1);
        // Unique numbers above 0, as many as LevelMaxBox and with LevelMaxBox as the largest, can
        // only be 1 to LevelMaxBox without a gap.
        std::set<int> numbers;
        for (const auto& row : board.cells) {
            for (const int cell : row) {
                if (cell > 0) {
                    EXPECT_TRUE(numbers.insert(cell).second) << "cell " << cell << " twice";
                }
            }
        }
        EXPECT_EQ(numbers.size(), static_cast<std::size_t>(LevelMaxBox[puzzle]));
        EXPECT_EQ(*numbers.rbegin(), LevelMaxBox[puzzle]);
        // Start and stand cells share one set, so a stand on another trolley's start also counts
        // as a repeat.
        std::set<int> ends;
        for (int t = 0; t < board.trolleyCount(); ++t) {
            EXPECT_TRUE(ends.insert(board.trolleys[static_cast<std::size_t>(t)].startCell).second);
            EXPECT_TRUE(ends.insert(board.trolleys[static_cast<std::size_t>(t)].standCell).second);
        }
        // Since the cell numbers have no gaps, the smallest and the largest end being cells proves
        // it for those between.
        EXPECT_TRUE(numbers.count(*ends.begin()) && numbers.count(*ends.rbegin()));
    }
    EXPECT_EQ(LevelMaxBox[0] + LevelMaxBox[21] + LevelMaxTroly[21] + LevelBoxSize[24], 0);
}

TEST(ParkingBoards, CellsStandWhereTheBoardsPutThem) {
    struct Place {
        int puzzle;
        int cell;
        engine::Vec2 centre;
    };
    const Place places[] = {
        {1, 24, {195, 570}}, {1, 25, {688, 570}},  {2, 7, {442, 570}},   {3, 13, {135, 380}},  {3, 6, {595, 375}},
        {9, 15, {698, 700}}, {9, 16, {698, 189}},  {13, 13, {442, 445}}, {16, 31, {288, 291}}, {19, 1, {134, 599}},
        {19, 4, {236, 393}}, {19, 10, {236, 291}}, {20, 8, {236, 393}},  {20, 15, {236, 291}}, {20, 40, {134, 599}},
    };
    for (const Place& place : places) {
        EXPECT_EQ(parkingBoard(place.puzzle).centre(place.cell), place.centre)
            << "puzzle " << place.puzzle << " cell " << place.cell;
    }
    EXPECT_EQ(parkingBoard(1).trolleys[0].trolleyRotation, 90);
    EXPECT_EQ(parkingBoard(20).trolleys[4].standCell, 17);
}

// Two equal squares overlap when their centres are closer than one side on both axes. The
// comparison is strict, so boxes that only touch do not count. The side is scaled by each board's
// own hitBoxScale.
bool anyBoxesOverlap(float side) {
    for (int puzzle = 1; puzzle <= kParkingPuzzles; ++puzzle) {
        const ParkingBoard& board = parkingBoard(puzzle);
        const float scaled = side * board.hitBoxScale;
        for (int a = 1; a <= board.cellCount(); ++a) {
            for (int b = a + 1; b <= board.cellCount(); ++b) {
                const engine::Vec2 gap = board.centre(a) - board.centre(b);
                if (std::abs(gap.x) < scaled && std::abs(gap.y) < scaled) return true;
            }
        }
    }
    return false;
}

// Both sides of the limit are tested: at kHitBoxPicture no board has an overlap, and one unit more
// makes at least one.
TEST(ParkingBoards, TheHitBoxIsTheLargestThatKeepsNeighboursApart) {
    EXPECT_FALSE(anyBoxesOverlap(ParkingTracks::kHitBoxPicture));
    EXPECT_TRUE(anyBoxesOverlap(ParkingTracks::kHitBoxPicture + 1));
}

TEST(ParkingBoards, TheCommittedBoardPicturesAreDrawnFromTheTable) {
    std::ifstream committed(GROCERY_ART "/levels/level5/boards.svg", std::ios::binary);
    ASSERT_TRUE(committed) << "no board sheet";
    std::stringstream text;
    text << committed.rdbuf();
    // Compared inside EXPECT_TRUE so that a mismatch prints this message and not two whole sheets.
    // The file is read as binary so that line ends are compared unchanged.
    EXPECT_TRUE(text.str() == boardSheet()) << "the board sheet is out of date: run board_sheet on it";
}

}  // namespace
