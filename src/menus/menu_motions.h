#pragma once

// The gentle motions that the title and level screens give their buttons and trees.

namespace engine {
class Node;
}

/// Endlessly: a wait of 2 s up to 4 s (drawn once), a squeeze to 0.85 and back to 1.
void buttonPulse(engine::Node& button);
/// Endlessly: a tilt of 10 degrees to the left and back, each way taking 2.5 s to 3 s (drawn once).
void sway(engine::Node& node);
/// A fraction of 32 random bits, r / 2^32: from 0 up to but not including 1.
float randomFraction();
