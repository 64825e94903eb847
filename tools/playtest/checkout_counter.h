#pragma once

// The checkout counter as the levels that end there reach it: played from the till to the pulsing next-level button.

namespace playtest {
class Player;

/// Plays the till, the cash drawer and bag packing of `chain` from what its level left behind. False when random
/// play took the game elsewhere on the way.
bool playCheckoutCounter(Player& player, int chain);
}  // namespace playtest
