/*
 * Holds the fixed layouts of the parking puzzles and answers questions about them. A board is a
 * lattice of column x and row y values, a grid of cell numbers laid over it, and a list of
 * trolleys. Sizes are not stored but counted: a zero ends the columns, the rows and the trolleys,
 * and marks a gap in the grid. parkingBoard() picks a board by puzzle number; centre() then turns
 * a cell number into a point by finding its column and row through crossing(). The data is
 * constant, so calls can come in any order.
 */
#include "levels/level5/parking_boards.h"

#include <algorithm>

// Indexed by puzzle number, with slot 0 unused. The entries for 1 to 20 equal what cellCount()
// finds on the same board, for example 16 for puzzle 3, so a change to a board's cells has to be
// made here as well.
const int LevelMaxBox[22] = {0, 25, 25, 16, 18, 19, 24, 22, 33, 29, 38, 25, 30, 25, 30, 30, 32, 32, 39, 39, 40, 0};
// Matches trolleyCount() for puzzles 1 to 20 in the same way; puzzle 6, for instance, lists four
// trolleys in both places.
const int LevelMaxTroly[25] = {0, 1, 3, 2, 2, 3, 4, 2, 3, 3, 3, 4, 4, 4, 4, 4, 5, 4, 5, 5, 5, 0, 0, 0, 0};
const int LevelBoxSize[25] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0};

namespace {

// The lattices that several boards share.
constexpr std::array<float, kMostColumns> kFiveWide{195, 319, 442, 566, 688};
// Values left out at the end of these arrays are zero, and that zero is what stops columns() and
// rows(). Real coordinates therefore have to be above 0 and stand without a gap.
constexpr std::array<float, kMostRows> kFiveHigh{690, 570, 445, 323, 200};
constexpr std::array<float, kMostColumns> kBigStep{135, 288, 442, 597, 750};
constexpr std::array<float, kMostRows> kBigRows{680, 526, 373, 219};
constexpr std::array<float, kMostColumns> kSixWide{186, 288, 391, 493, 595, 698};
constexpr std::array<float, kMostRows> kSixHigh{700, 599, 496, 394, 291, 189};
constexpr std::array<float, kMostColumns> kSevenWide{134, 236, 339, 441, 543, 646, 748};
constexpr std::array<float, kMostRows> kSevenHigh{700, 599, 496, 393, 291, 189};

// Cell numbers are names, not positions: 24 and 25 sit at the two ends of the second row. Look a
// cell up through crossing() instead of computing its place from the number.
constexpr std::array<std::array<int, kMostColumns>, kMostRows> kFiveByFive{{
    {1, 2, 3, 4, 5},
    {24, 6, 7, 8, 25},
    {9, 10, 11, 12, 13},
    {14, 15, 16, 17, 18},
    {19, 20, 21, 22, 23},
}};
// Here the numbers do run in reading order, so the cell at column 2 of row 1, both counted from 0,
// is 5 * 1 + 2 + 1 = 8.
constexpr std::array<std::array<int, kMostColumns>, kMostRows> kNumbered5x5{{
    {1, 2, 3, 4, 5},
    {6, 7, 8, 9, 10},
    {11, 12, 13, 14, 15},
    {16, 17, 18, 19, 20},
    {21, 22, 23, 24, 25},
}};

// Lattice steps of about 123, 153 and 102 points draw their pieces at these scales.
constexpr float kMid = 0.94f, kLarge = 1.15f, kSmall = 0.79f;

// Puzzle n stands at index n - 1. The values are matched to the fields by position: columns, rows,
// cells, trolleys, then the raised cell and its y, then the scales. A raised cell of 0 means none.
// Trolleys refer to cells by number, so renumbering a grid means going through its trolleys too.
const std::array<ParkingBoard, kParkingPuzzles> kBoards{{
    // 1
    {kFiveWide, kFiveHigh, kFiveByFive, {{{24, 25, 90, 90}}}, 0, 0, kMid, 1, 1},
    // 2
    {kFiveWide, kFiveHigh, kFiveByFive, {{{19, 1, 0, 0}, {21, 3, 0, 0}, {23, 5, 0, 0}}}, 0, 0, kMid, 1, 1},
    // 3
    {{135, 287, 440, 595, 750},
     {680, 525, 375, 220},
     {{{1, 2, 3, 4, 5}, {14, 0, 0, 15, 16}, {13, 0, 0, 6, 7}, {12, 11, 10, 9, 8}}},
     {{{13, 15, 0, 90}, {14, 16, 0, 90}}},
     13,
     380,
     kLarge,
     kLarge,
     1},
    // 4
    {kBigStep,
     kBigRows,
     {{{1, 2, 3, 4, 5}, {6, 0, 7, 8, 9}, {10, 11, 12, 0, 13}, {14, 15, 16, 17, 18}}},
     {{{1, 11, 0, 90}, {18, 8, 0, 90}}},
     0,
     0,
     kLarge,
     kLarge,
     1},
    // 5
    {kBigStep,
     kBigRows,
     {{{1, 2, 3, 4, 5}, {6, 19, 7, 8, 9}, {10, 11, 0, 12, 13}, {14, 15, 16, 17, 18}}},
     {{{19, 8, 0, 0}, {18, 14, 0, 90}, {12, 11, 0, 90}}},
     0,
     0,
     kLarge,
     kLarge,
     1},
    // 6
    {kFiveWide,
     kFiveHigh,
     {{{1, 2, 3, 4, 5}, {24, 6, 7, 8, 17}, {9, 10, 11, 12, 13}, {14, 15, 16, 0, 18}, {19, 20, 21, 22, 23}}},
     {{{15, 23, 90, 0}, {4, 24, 180, 0}, {14, 22, 90, 0}, {5, 6, 180, 0}}},
     0,
     0,
     kMid,
     1,
     1},
    // 7
    {kFiveWide,
     kFiveHigh,
     {{{1, 0, 3, 4, 5}, {2, 0, 7, 8, 6}, {9, 10, 0, 12, 13}, {14, 15, 16, 17, 18}, {19, 20, 21, 22, 11}}},
     {{{10, 3, 0, 0}, {4, 1, -90, 0}}},
     0,
     0,
     kMid,
     1,
     1},
    // 8
    {{184, 285, 388, 490, 593, 695},
     {705, 604, 501, 399, 296, 194},
     {{{0, 0, 0, 31, 32, 33},
       {1, 2, 3, 4, 5, 6},
       {7, 8, 9, 10, 11, 12},
       {13, 14, 15, 16, 17, 18},
       {19, 20, 21, 22, 23, 24},
       {25, 26, 27, 28, 29, 30}}},
     {{{26, 10, 180, 0}, {23, 5, -90, 0}, {27, 25, -90, 90}}},
     0,
     0,
     0.8f,
     1,
     0.8f},
    // 9
    {{186, 288, 391, 493, 596, 698},
     {700, 599, 496, 394, 291, 189},
     {{{0, 0, 1, 9, 10, 15},
       {0, 2, 3, 4, 5, 6},
       {7, 8, 0, 0, 11, 12},
       {13, 14, 0, 0, 17, 18},
       {19, 20, 21, 22, 23, 24},
       {25, 26, 27, 28, 29, 16}}},
     {{{8, 25, 90, 0}, {5, 23, -90, 90}, {7, 20, 90, 0}}},
     0,
     0,
     0.8f,
     1,
     0.8f},
    // 10
    {{135, 236, 339, 441, 543, 645, 748},
     {700, 599, 496, 394, 291, 190},
     {{{1, 2, 3, 4, 5, 6, 7},
       {8, 9, 10, 11, 12, 13, 14},
       {15, 16, 17, 0, 0, 18, 19},
       {20, 21, 22, 0, 23, 24, 25},
       {26, 27, 28, 0, 29, 30, 31},
       {32, 33, 34, 35, 36, 37, 38}}},
     {{{29, 33, 180, 90}, {35, 32, 180, 90}, {34, 17, 180, 90}}},
     0,
     0,
     0.78f,
     1,
     0.8f},
    // 11
    {{197, 319, 442, 566, 688},
     {690, 569, 445, 323, 200},
     kNumbered5x5,
     {{{11, 8, 90, 0}, {18, 1, -90, 0}, {22, 5, 180, 90}, {21, 13, 180, 0}}},
     0,
     0,
     kMid,
     1,
     1},
    // 12
    {{128, 250, 373, 496, 618, 741},
     {691, 569, 446, 324, 201},
     {{{1, 2, 3, 4, 5, 6},
       {7, 8, 9, 10, 11, 12},
       {13, 14, 15, 16, 17, 18},
       {19, 20, 21, 22, 23, 24},
       {25, 26, 27, 28, 29, 30}}},
     {{{1, 5, 180, 0}, {26, 14, 180, 0}, {13, 6, 180, 0}, {25, 23, 180, 0}}},
     0,
     0,
     kMid,
     1,
     1},
    // 13
    {{197, 319, 442, 566, 688},
     {690, 569, 445, 323, 200},
     kNumbered5x5,
     {{{5, 14, 90, 90}, {25, 2, 90, 90}, {3, 10, 90, 90}, {1, 21, 90, 90}}},
     0,
     0,
     kMid,
     1,
     1},
    // 14
    {kSixWide,
     kSixHigh,
     {{{1, 2, 3, 4, 5, 6},
       {7, 8, 9, 10, 11, 12},
       {13, 14, 0, 0, 0, 15},
       {16, 0, 0, 17, 18, 19},
       {20, 0, 21, 22, 23, 24},
       {25, 26, 27, 28, 29, 30}}},
     {{{20, 23, 90, 90}, {18, 21, 0, 0}, {16, 30, 90, 90}, {11, 14, 0, 90}}},
     0,
     0,
     kSmall,
     1,
     0.8f},
    // 15
    {kSixWide,
     kSixHigh,
     {{{1, 2, 3, 4, 5, 6},
       {7, 8, 9, 10, 11, 12},
       {13, 14, 17, 0, 0, 15},
       {16, 0, 18, 0, 0, 19},
       {20, 0, 21, 22, 23, 24},
       {25, 26, 27, 28, 29, 30}}},
     {{{6, 27, -90, 90}, {17, 8, -90, 90}, {30, 21, -90, 90}, {9, 23, -90, 90}}},
     0,
     0,
     kSmall,
     1,
     0.8f},
    // 16
    {kSixWide,
     kSixHigh,
     {{{1, 2, 3, 4, 5, 6},
       {7, 8, 0, 0, 11, 12},
       {13, 14, 0, 0, 10, 15},
       {16, 32, 9, 17, 18, 19},
       {20, 31, 21, 22, 23, 24},
       {25, 26, 27, 28, 29, 30}}},
     {{{8, 31, 0, 0}, {10, 6, 0, 90}, {25, 17, 0, 0}, {5, 7, 0, 90}, {32, 23, 0, 0}}},
     0,
     0,
     kSmall,
     1,
     0.8f},
    // 17
    {kSixWide,
     kSixHigh,
     {{{1, 2, 3, 4, 5, 6},
       {7, 8, 9, 10, 11, 12},
       {13, 14, 17, 0, 0, 15},
       {16, 32, 18, 0, 0, 19},
       {20, 31, 21, 22, 23, 24},
       {25, 26, 27, 28, 29, 30}}},
     {{{20, 30, 0, 90}, {5, 14, 0, 90}, {1, 15, 0, 90}, {6, 17, 0, 90}}},
     0,
     0,
     kSmall,
     1,
     0.8f},
    // 18
    {kSevenWide,
     kSevenHigh,
     {{{1, 2, 3, 4, 5, 6, 7},
       {0, 8, 9, 10, 11, 12, 13},
       {14, 15, 16, 17, 18, 19, 20},
       {21, 0, 22, 23, 24, 25, 26},
       {27, 0, 28, 29, 30, 31, 32},
       {33, 34, 35, 36, 37, 38, 39}}},
     {{{1, 30, 0, 0}, {18, 22, 0, 90}, {26, 21, -90, 90}, {14, 12, 0, 0}, {28, 24, 0, 0}}},
     0,
     0,
     kSmall,
     1,
     0.8f},
    // 19
    {kSevenWide,
     kSevenHigh,
     {{{0, 2, 3, 0, 5, 6, 7},
       {1, 8, 9, 0, 11, 12, 13},
       {14, 15, 16, 17, 18, 19, 20},
       {21, 4, 22, 23, 24, 25, 26},
       {27, 10, 28, 29, 30, 31, 32},
       {33, 34, 35, 36, 37, 38, 39}}},
     {{{3, 15, 0, 0}, {28, 5, 180, 0}, {7, 23, 0, 0}, {17, 24, 180, 0}, {33, 2, 180, 0}}},
     0,
     0,
     kSmall,
     1,
     0.8f},
    // 20
    {kSevenWide,
     kSevenHigh,
     {{{1, 2, 3, 4, 5, 6, 7},
       {40, 0, 9, 10, 11, 12, 13},
       {14, 0, 16, 17, 18, 19, 20},
       {21, 8, 22, 23, 24, 25, 26},
       {27, 15, 28, 29, 30, 31, 32},
       {33, 34, 35, 36, 37, 38, 39}}},
     {{{23, 2, 180, 90}, {7, 31, 0, 90}, {1, 6, 180, 90}, {26, 27, 180, 90}, {5, 17, 180, 90}}},
     0,
     0,
     kSmall,
     1,
     0.8f},
}};

}  // namespace

// Counts up to the first x that is not above 0; the bound covers a board that fills the whole
// array. Puzzle 10 gives 7.
int ParkingBoard::columns() const {
    int count = 0;
    while (count < kMostColumns && columnX[static_cast<std::size_t>(count)] > 0) ++count;
    return count;
}

int ParkingBoard::rows() const {
    int count = 0;
    while (count < kMostRows && rowY[static_cast<std::size_t>(count)] > 0) ++count;
    return count;
}

// Runs over the full array, which is fine for smaller boards because unused places hold 0 like the
// gaps do. Puzzle 9 has 36 crossings, 7 of them gaps, and gives 29.
int ParkingBoard::cellCount() const {
    int count = 0;
    for (const auto& row : cells) {
        for (const int cell : row) count += cell > 0 ? 1 : 0;
    }
    return count;
}

// An entry whose startCell is 0 ends the list, so trolleys have to be filled in from the front.
int ParkingBoard::trolleyCount() const {
    int count = 0;
    while (count < kMostTrolleys && trolleys[static_cast<std::size_t>(count)].startCell > 0) ++count;
    return count;
}

// Returns the column first and then the row, both counted from 0. Cell 24 of puzzle 1 gives {0,
// 1}; a number that is not on the board gives {-1, -1}.
std::array<int, 2> ParkingBoard::crossing(int cell) const {
    for (int row = 0; row < rows(); ++row) {
        for (int column = 0; column < columns(); ++column) {
            // Without the test for a positive number, asking for cell 0 would find the first gap.
            if (cell > 0 && cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == cell)
                return {column, row};
        }
    }
    return {-1, -1};
}

// The raised cell takes its own y in place of its row's: cell 13 of puzzle 3 lies in the row at
// 375 but gets (135, 380). Its neighbours in that row stay at 375.
engine::Vec2 ParkingBoard::centre(int cell) const {
    const auto [column, row] = crossing(cell);
    // Has to come before the lookups, as -1 cast to std::size_t would index far outside the
    // arrays. The caller gets a default Vec2 for an unknown cell.
    if (column < 0) return {};
    const float y = cell == raisedCell ? raisedY : rowY[static_cast<std::size_t>(row)];
    return {columnX[static_cast<std::size_t>(column)], y};
}

// Numbers out of range are pulled to the nearest puzzle, so 0 gives the first board and a number
// past the end the last. The reference points into static data and needs no owner.
const ParkingBoard& parkingBoard(int puzzle) {
    return kBoards[static_cast<std::size_t>(std::clamp(puzzle, 1, kParkingPuzzles) - 1)];
}
