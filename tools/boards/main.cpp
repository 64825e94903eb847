// Writes the sheet of board pictures: board_sheet art/levels/level5/boards.svg

#include <cstdio>
#include <fstream>

#include "board_sheet.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: board_sheet SHEET.svg\n");
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << boardSheet();
    return out ? 0 : 1;
}
