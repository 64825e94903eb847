/*
 * Draws all its numbers from one process-wide generator, which starts from seed 0 until it is
 * reseeded. Each float uses up one 32-bit draw, so the number and order of calls decide what later
 * callers get.
 */
#include "engine/core/random.h"

#include <array>

namespace engine {
namespace {

// xoshiro128** over a state filled by splitmix64: small, fast and good enough for games.
class Generator {
public:
    explicit Generator(std::uint64_t seed) { reseed(seed); }

    void reseed(std::uint64_t seed) {
        // Each 64-bit word fills two of the four state words. splitMix advances seed by reference,
        // so the two rounds differ.
        for (std::size_t i = 0; i < state_.size(); i += 2) {
            const std::uint64_t word = splitMix(seed);
            state_[i] = static_cast<std::uint32_t>(word);
            state_[i + 1] = static_cast<std::uint32_t>(word >> 32);
        }
    }

    std::uint32_t next() {
        const std::uint32_t result = rotate(state_[1] * 5, 7) * 9;
        // Taken before state_[1] changes below; the order of the steps matters, as later ones use
        // words already updated.
        const std::uint32_t shifted = state_[1] << 9;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= shifted;
        state_[3] = rotate(state_[3], 11);
        return result;
    }

private:
    // Needs bits from 1 to 31, since a shift by 32 is undefined.
    static std::uint32_t rotate(std::uint32_t value, int bits) { return (value << bits) | (value >> (32 - bits)); }

    static std::uint64_t splitMix(std::uint64_t& seed) {
        std::uint64_t z = (seed += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    std::array<std::uint32_t, 4> state_{};
};

Generator& generator() {
    static Generator instance(0);
    return instance;
}

}  // namespace

std::uint32_t arc4random() {
    return generator().next();
}

void seedRandom(std::uint64_t seed) {
    generator().reseed(seed);
}

float randomUnit() {
    // The largest result is 16777215 / 16777216, still below 1.
    return static_cast<float>(arc4random() >> 8) * (1.0f / 16777216.0f);  // 24 bits: every value exact in a float.
}

float randomSigned() {
    return randomUnit() * 2 - 1;
}

}  // namespace engine
