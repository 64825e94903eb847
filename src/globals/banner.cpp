/*
 * Defines the shared scale; it starts at 100, the full height.
 */
#include "globals/banner.h"

float ScalePixels = 100.0f;
