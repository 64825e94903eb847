/*
 * Checks the engine's seeded generator for repeatability, even spread and float ranges. The
 * generator's state is shared by the free functions, so each sequence starts with a call to
 * seedRandom.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace engine {
namespace {

std::vector<std::uint32_t> draws(std::uint64_t seed, int count) {
    seedRandom(seed);
    std::vector<std::uint32_t> values;
    values.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) values.push_back(arc4random());
    return values;
}

TEST(Random, SameSeedRepeatsAndOtherSeedsDiffer) {
    EXPECT_EQ(draws(42, 50), draws(42, 50));
    EXPECT_NE(draws(42, 50), draws(43, 50));
    // The low 32 bits of 1 << 40 are zero, so a generator that cut the seed to 32 bits would treat
    // it as seed 0.
    EXPECT_NE(draws(0, 50), draws(1ull << 40, 50));  // The high half of the seed counts too.
}

TEST(Random, LowBitsAreEvenEnoughForModulo) {
    seedRandom(7);
    std::array<int, 3> counts{};
    for (int i = 0; i < 30000; ++i) ++counts[arc4random() % 3];
    // The standard deviation here is about 82, so 400 allows nearly five of them.
    for (int count : counts) EXPECT_NEAR(count, 10000, 400);
    int odd = 0;
    for (int i = 0; i < 10000; ++i) odd += arc4random() & 1;
    EXPECT_NEAR(odd, 5000, 250);
}

TEST(Random, FloatsStayInTheirRanges) {
    seedRandom(3);
    // Each starts at the far end, so the first draw replaces both.
    float lowest = 1, highest = -1;
    for (int i = 0; i < 20000; ++i) {
        const float unit = randomUnit();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LT(unit, 1.0f);
        const float spread = randomSigned();
        lowest = std::min(lowest, spread);
        highest = std::max(highest, spread);
    }
    EXPECT_LT(lowest, -0.99f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_LT(highest, 1.0f);
}

}  // namespace
}  // namespace engine
