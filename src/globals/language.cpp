/*
 * Stores the language index and the dictionary pointer, null until assigned.
 */
#include "globals/language.h"

int LanguageID = 10;
const engine::Dictionary* towerPositions = nullptr;
