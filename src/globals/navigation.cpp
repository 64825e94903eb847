#include "globals/navigation.h"

int runningView = 1;
bool isMainScreen = false;
