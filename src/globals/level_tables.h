#pragma once

// Fixed tables and per-level state of single levels, kept beside the other shared state.

/// Per level-2 stock (row 1..3): the seven items missing from the shelf (columns 1..7).
extern int DisableItemBunch[4][10];
/// Per level-2 stock and turn (1..3): the chore cartoon 1..7 of the thought bubble.
extern int bunchWisePanelHint[4][4];
/// Per level-2 stock, turn and entry (1..3 each): the three wanted items.
extern int HintWiseItemCode[4][4][4];
/// Per parking puzzle 1..20: the number of board cells.
extern int LevelMaxBox[22];
/// Per parking puzzle 1..20: the number of trolleys.
extern int LevelMaxTroly[25];
/// Per parking puzzle 1..20: the size number in its trolley and stand picture names.
extern int LevelBoxSize[25];
/// Entries 1..3: the parts and the shape of cake 1..3.
extern int ph7_flavour[4];
extern int ph7_cream[4];
extern int ph7_decoration[4];
extern int ph7_text[4];
extern int Cake_type[4];
