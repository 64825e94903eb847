#pragma once

// Finds tracks for every trolley of a board: each from its start cell to its stand through row and column
// neighbours, no two sharing a cell, none crossing another trolley's start or stand.

#include <optional>
#include <vector>

struct ParkingBoard;

/// The cells of each trolley's track, start first and stand last; nothing when the board has no solution.
std::optional<std::vector<std::vector<int>>> solveBoard(const ParkingBoard& board);
/// The cells beside `cell` along its row and column.
std::vector<int> neighbours(const ParkingBoard& board, int cell);
