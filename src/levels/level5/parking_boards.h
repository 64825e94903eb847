#pragma once

// The twenty parking boards: where each cell lies, which cells are holes, and where each trolley starts and parks.
// The puzzle scene, the board pictures and the tests all read this one table.

#include <array>

#include "engine/core/geometry.h"

constexpr int kParkingPuzzles = 20;
constexpr int kMostColumns = 7;
constexpr int kMostRows = 6;
constexpr int kMostTrolleys = 5;
/// Room in the per-cell and per-trolley tables; entry 0 is never a cell or a trolley.
constexpr int kCellSlots = 50;
constexpr int kTrolleySlots = 10;

/// Cells per puzzle, trolleys per puzzle and the size number in the trolley and stand picture names.
extern const int LevelMaxBox[22];
extern const int LevelMaxTroly[25];
extern const int LevelBoxSize[25];

struct ParkedTrolley {
    int startCell;
    int standCell;
    float trolleyRotation;  // Degrees, clockwise.
    float standRotation;
};

struct ParkingBoard {
    /// The board's lattice: x of each column, y of each row from the top, 0 past the last.
    std::array<float, kMostColumns> columnX;
    std::array<float, kMostRows> rowY;
    /// The cell number at each crossing, row by row from the top; 0 is a hole.
    std::array<std::array<int, kMostColumns>, kMostRows> cells;
    std::array<ParkedTrolley, kMostTrolleys> trolleys;
    /// A cell set a little off its row, and where it stands instead; 0 for none.
    int raisedCell;
    float raisedY;
    // How big the pieces are drawn on this lattice.
    float hitBoxScale;
    float trackPieceScale;
    float trolleyScale;

    int columns() const;
    int rows() const;
    int cellCount() const;
    int trolleyCount() const;
    /// The centre of cell 1..cellCount(); nothing else is a cell.
    engine::Vec2 centre(int cell) const;
    /// The crossing of a cell as {column, row}, counted from 0 at the top left; {-1, -1} when it has none.
    std::array<int, 2> crossing(int cell) const;
};

/// The board of puzzle 1..20.
const ParkingBoard& parkingBoard(int puzzle);
