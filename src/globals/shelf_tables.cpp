// The shelf level's tables, in a file of their own: a level links only the tables it reads.

#include "globals/level_tables.h"

int DisableItemBunch[4][10] = {
    {},
    {0, 3, 4, 7, 8, 9, 11, 12},
    {0, 3, 4, 5, 6, 7, 10, 12},
    {0, 1, 2, 3, 4, 8, 10, 12},
};

int bunchWisePanelHint[4][4] = {
    {},
    {0, 1, 2, 3},
    {0, 2, 4, 5},
    {0, 4, 6, 7},
};

int HintWiseItemCode[4][4][4] = {
    {},
    {{}, {0, 12, 11, 4}, {0, 2, 1, 5}, {0, 10, 7, 9}},
    {{}, {0, 3, 5, 6}, {0, 9, 1, 11}, {0, 7, 12, 4}},
    {{}, {0, 5, 4, 7}, {0, 8, 1, 12}, {0, 2, 10, 3}},
};
