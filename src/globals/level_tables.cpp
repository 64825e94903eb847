/*
 * Defines the parking tables, padded with zeros so that puzzle numbers index them directly, and
 * the cake parts.
 */
#include "globals/level_tables.h"

int LevelMaxBox[22] = {0, 25, 25, 16, 18, 19, 24, 22, 33, 29, 38, 25, 30, 25, 30, 30, 32, 32, 39, 39, 40, 0};

// Puzzle 3 has 2 trolleys here and 16 cells above.
int LevelMaxTroly[25] = {0, 1, 3, 2, 2, 3, 4, 2, 3, 3, 3, 4, 4, 4, 4, 4, 5, 4, 5, 5, 5, 0, 0, 0, 0};

int LevelBoxSize[25] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0};

int ph7_flavour[4] = {};
int ph7_cream[4] = {};
int ph7_decoration[4] = {};
int ph7_text[4] = {};
int Cake_type[4] = {};
