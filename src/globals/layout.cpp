/*
 * Sets the starting layout: wide class on, both shifts 0.
 */
#include "globals/layout.h"

bool isIphone5 = true;
int I5_Width = 0;
bool isIphone = false;
int I5_Height = 0;
