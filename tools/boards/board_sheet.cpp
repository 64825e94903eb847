#include "board_sheet.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "levels/level5/parking_boards.h"

namespace {

constexpr float kWidth = 1024;
constexpr float kHeight = 768;
constexpr int kSheetColumns = 4;
constexpr float kTileShare = 0.9f;   // Of the lattice step; the rest is the painted gap between tiles.
constexpr float kDrawingSide = 100;  // The tile and obstacle drawings fill a square of this side.
constexpr float kPlateMargin = 14;
constexpr float kPlateEdgeRoom = 4;

std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string out = text;
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out;
}

/// The smallest distance between neighbouring columns or rows.
float latticeStep(const ParkingBoard& board) {
    float step = kWidth;
    for (int c = 1; c < board.columns(); ++c)
        step =
            std::min(step, board.columnX[static_cast<std::size_t>(c)] - board.columnX[static_cast<std::size_t>(c - 1)]);
    for (int r = 1; r < board.rows(); ++r)
        step = std::min(step, board.rowY[static_cast<std::size_t>(r - 1)] - board.rowY[static_cast<std::size_t>(r)]);
    return step;
}

std::string use(const char* drawing, float x, float y, float scale) {
    // Pictures count y down from their top; the game counts it up from the bottom.
    return "<use href=\"#" + std::string(drawing) + "\" transform=\"translate(" + number(x) + " " +
           number(kHeight - y) + ")scale(" + number(scale) + ")\"/>";
}

std::string boardPicture(int puzzle, float sheetX, float sheetY) {
    const ParkingBoard& board = parkingBoard(puzzle);
    const float step = latticeStep(board);
    const float half = step / 2 + kPlateMargin;
    const float left = board.columnX[0] - half;
    const float right = board.columnX[static_cast<std::size_t>(board.columns() - 1)] + half;
    const float top = std::min(board.rowY[0] + half, kHeight - kPlateEdgeRoom);  // Its outline stays in the picture.
    const float bottom = board.rowY[static_cast<std::size_t>(board.rows() - 1)] - half;
    std::string out = "<svg data-file=\"Ph5_LevelMap_" + std::to_string(puzzle) +
                      ".png\" width=\"1024\" height=\"768\" x=\"" + number(sheetX) + "\" y=\"" + number(sheetY) +
                      "\">\n";
    out += "<rect class=\"board-plate\" x=\"" + number(left) + "\" y=\"" + number(kHeight - top) + "\" width=\"" +
           number(right - left) + "\" height=\"" + number(top - bottom) + "\" rx=\"" + number(half / 2) + "\"/>\n";
    const float scale = step * kTileShare / kDrawingSide;
    std::string holes;
    for (int r = 0; r < board.rows(); ++r) {
        for (int c = 0; c < board.columns(); ++c) {
            const int cell = board.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            const float x = board.columnX[static_cast<std::size_t>(c)];
            if (cell == 0) {
                holes += use("board-hole", x, board.rowY[static_cast<std::size_t>(r)], scale) + "\n";
            } else {
                out += use("board-tile", x, board.centre(cell).y, scale) + "\n";
            }
        }
    }
    return out + holes + "</svg>\n";
}

}  // namespace

std::string boardSheet() {
    const int sheetRows = (kParkingPuzzles + kSheetColumns - 1) / kSheetColumns;
    std::string out =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xi=\"http://www.w3.org/2001/XInclude\" width=\"" +
        number(kWidth * kSheetColumns) + "\" height=\"" + number(kHeight * static_cast<float>(sheetRows)) + "\">\n";
    out +=
        "<title>Level 5: the twenty parking boards. Written by tools/boards from the boards the game plays; "
        "do not edit by hand.</title>\n";
    out += "<defs>\n<xi:include href=\"parking.svg\"/>\n</defs>\n";
    for (int puzzle = 1; puzzle <= kParkingPuzzles; ++puzzle) {
        const int index = puzzle - 1;
        const int column = index % kSheetColumns;
        const int row = index / kSheetColumns;
        out += boardPicture(puzzle, kWidth * static_cast<float>(column), kHeight * static_cast<float>(row));
    }
    return out + "</svg>\n";
}
