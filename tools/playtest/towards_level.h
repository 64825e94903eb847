#pragma once

// The way a child gets back to a level from wherever random play left the game.

#include "player.h"

namespace playtest {

/// One step from the running screen nearer to `level`: the language popup closed, play on the title, the level's
/// number on the town map, the back key anywhere else. What comes next is the caller's to wait for.
void stepTowardsLevel(Player& player, int level);

}  // namespace playtest
