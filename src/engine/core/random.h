#pragma once

#include <cstdint>

namespace engine {

// The game's one source of chance. Everything random (scene choices, particles) draws from it, so a play-through
// started with the same seed repeats exactly.

/// 32 random bits; callers take what they need with a modulo or a mask.
std::uint32_t arc4random();
/// Restarts the sequence: the same seed gives the same numbers from here on.
void seedRandom(std::uint64_t seed);
/// A float in [0, 1).
float randomUnit();
/// A float in [-1, 1), for spreading a value by its variance.
float randomSigned();

}  // namespace engine
