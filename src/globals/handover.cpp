/*
 * Stores what the level scenes hand on; all zero at first, so Phase_1_Char is outside 1..6 until
 * set.
 */
#include "globals/handover.h"

int Phase_1_Char = 0;
int Phase_1_Rendum_number[10] = {};
int phase1_rendom_Display_number[7][7] = {};
int Phase2_MainBunch = 0;
int candySelected[12] = {};
int characterselected = 0;
int ph7_paper[4] = {};
int ph7_ribbon[4] = {};
int ph7_bow[4] = {};
int ph7_card[4] = {};
int cakeViewrandChar[10] = {};
int candyViewrandChar[10] = {};
