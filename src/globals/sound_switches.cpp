/*
 * Defines both sound switches, on from the start.
 */
#include "globals/sound_switches.h"

int music = 1;
int effects = 1;
