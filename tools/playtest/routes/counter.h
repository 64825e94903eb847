#pragma once

// The checkout counter as the child plays it, for the levels that end there.

namespace playtest {

class Player;

/// Plays the till, the cash drawer and bag packing of `chain` from the till on, to the pulsing next-level button.
/// False when random play took the game elsewhere on the way.
bool playCounter(Player& player, int chain);

}  // namespace playtest
