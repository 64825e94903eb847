/*
 * Starts on level chain 1 and puzzle 1, off the title screen.
 */
#include "globals/navigation.h"

int runningView = 1;
bool isMainScreen = false;
int Phase5_Level = 1;
