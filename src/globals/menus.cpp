/*
 * Defines the menus' shared state, with no popup open at first.
 */
#include "globals/menus.h"

bool isLaunchFirstTime = true;
bool isMultiLanguagePopupOpen = false;
LanguageSelection* lang = nullptr;
LanguageSelection* lang1 = nullptr;
int IsShare = 0;
