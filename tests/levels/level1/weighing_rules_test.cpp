/*
 * Runs the random draws for the scale's buttons and prices over many seeds and checks rules that
 * must hold for each. Seeding before each draw makes a failure repeatable.
 */
#include "levels/level1/weighing_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"

namespace {

TEST(WeighingRules, TheWishedFoodsHaveTheirButtonsAndThreeOthersTheRest) {
    // Element 0 is a filler, as bags count from 1. The wishes include 1 and 24, both ends of the
    // range.
    const std::array<int, 6> wished{0, 24, 3, 17, 1, 9};
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        engine::seedRandom(seed);
        const auto kinds = level1::drawButtonKinds(wished);
        for (int bag = 1; bag <= 5; ++bag) EXPECT_EQ(kinds[level1::kButtonOfBag[bag]], wished[bag]);
        // The buttons that belong to no bag: their kinds must be valid but not among the wished
        // ones.
        for (int button : {3, 4, 7}) {
            EXPECT_GE(kinds[button], 1);
            EXPECT_LE(kinds[button], 24);
            EXPECT_EQ(std::find(wished.begin() + 1, wished.end(), kinds[button]), wished.end()) << "seed " << seed;
        }
        for (int i = 1; i <= level1::kButtons; ++i)
            EXPECT_EQ(std::count(kinds.begin() + 1, kinds.end(), kinds[i]), 1) << "seed " << seed;
    }
}

TEST(WeighingRules, APriceReadsZeroThenThreeDigitsOneToEight) {
    // Collects over all seeds whether a 1 and an 8 ever came up, so a draw from a narrower range
    // fails too.
    bool seenEachEnd[2] = {};
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        engine::seedRandom(seed);
        const level1::ScalePrice price = level1::drawPrice();
        EXPECT_EQ(price.digit[1], 0);
        for (int place : {2, 4, 5}) {
            EXPECT_GE(price.digit[place], 1);
            EXPECT_LE(price.digit[place], 8);
            seenEachEnd[0] = seenEachEnd[0] || price.digit[place] == 1;
            seenEachEnd[1] = seenEachEnd[1] || price.digit[place] == 8;
        }
        EXPECT_EQ(price.whole(), price.digit[2]);
        // Digits 4 and 7 in places 4 and 5 read as 47.
        EXPECT_EQ(price.hundredths(), 10 * price.digit[4] + price.digit[5]);
    }
    EXPECT_TRUE(seenEachEnd[0] && seenEachEnd[1]);
}

}  // namespace
