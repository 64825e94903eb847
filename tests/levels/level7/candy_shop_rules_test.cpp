/*
 * Checks the candy shop's rules without a scene: the shuffled start spots, the draws of customers
 * and wishes, the tray areas and the picture names. The draw functions take their random source as
 * an argument, so a test can pass the seeded game source or a scripted one that forces a rare
 * case.
 */
#include "levels/level7/candy_shop_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"

namespace {

using namespace candy_shop;

// Distinct spots within 25 to 46, as many as there are mixed candies, make a permutation. The
// comparison of kinds is stricter than "not its own spot": another spot on the candy's own tray
// fails too.
void expectAFairStart(const std::array<int, kCandies + 1>& spots) {
    std::set<int> used;
    for (int candy = kFirstMixed; candy <= kCandies; ++candy) {
        const int spot = spots[static_cast<std::size_t>(candy)];
        ASSERT_GE(spot, kFirstMixed);
        ASSERT_LE(spot, kCandies);
        EXPECT_NE(kindOf(spot), kindOf(candy)) << "candy " << candy << " starts on its own tray";
        used.insert(spot);
    }
    EXPECT_EQ(used.size(), static_cast<std::size_t>(kMixed));
}

TEST(CandyStart, EveryStartIsAPermutationWithNoCandyOnItsOwnTray) {
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        engine::seedRandom(seed);
        expectAFairStart(drawStartSpots(engine::arc4random));
    }
}

TEST(CandyStart, ADeadEndStartsTheDrawAgain) {
    // Candies 25..44 take every spot but the two of kind 8, so candies 45 and 46, of kind 8 themselves, have nowhere
    // to go. After that the draw goes on from the game's random source.
    std::vector<int> scripted;
    // Candies 25 to 41 get spots 28 to 44, and the next three get 25 to 27, which leaves 45 and
    // 46. The script holds spots, while the draw returns offsets from the first mixed candy, so
    // spot 28 is handed out as 3.
    for (int candy = 25; candy <= 41; ++candy) scripted.push_back(candy + 3);
    for (int spot : {25, 26, 27}) scripted.push_back(spot);
    engine::seedRandom(3);
    std::size_t next = 0;
    long calls = 0;
    auto draw = [&]() -> std::uint32_t {
        // A draw that kept retrying at the dead end would hang the test run; the limit turns that
        // into a failure.
        if (++calls > 100000) throw std::runtime_error("the draw never ends");
        if (next < scripted.size()) return static_cast<std::uint32_t>(scripted[next++] - kFirstMixed);
        return engine::arc4random();
    };
    std::array<int, kCandies + 1> spots{};
    ASSERT_NO_THROW(spots = drawStartSpots(draw));
    // Shows that the whole script was used, so the dead end was really reached.
    EXPECT_EQ(next, scripted.size());
    expectAFairStart(spots);
}

TEST(CandyCounter, CustomersAndWishesAreThreeDifferentNumbers) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        engine::seedRandom(seed);
        const auto customers = drawCustomers(engine::arc4random);
        const auto wishes = drawWishes(engine::arc4random);
        // Slot 0 is skipped because the entries count from 1; three distinct values in the set
        // mean no repeats.
        EXPECT_EQ(std::set<int>(customers.begin() + 1, customers.end()).size(), 3u);
        EXPECT_EQ(std::set<int>(wishes.begin() + 1, wishes.end()).size(), 3u);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_TRUE(customers[static_cast<std::size_t>(i)] >= 1 && customers[static_cast<std::size_t>(i)] <= 6);
            EXPECT_TRUE(wishes[static_cast<std::size_t>(i)] >= 1 && wishes[static_cast<std::size_t>(i)] <= 8);
        }
    }
}

TEST(CandyCounter, APawTakesThreeCandiesOfItsTraysKind) {
    for (const PressArea& area : pressAreas()) {
        for (int candy : area.taken) EXPECT_EQ(kindOf(candy), area.kind) << "candy " << candy;
        EXPECT_EQ(kindOf(area.returnCandy), area.kind);
        // The candy that stands for the return must be one of those the paw took.
        EXPECT_NE(std::find(area.taken.begin(), area.taken.end(), area.returnCandy), area.taken.end());
    }
}

// The zero is a fixed prefix, not padding to a width: 10 becomes 010, but 1 becomes 01.
TEST(CandyPictures, NumbersFollowTheZero) {
    EXPECT_EQ(candyPicture(10), "candyview1_candy010.png");
    EXPECT_EQ(candyPicture(46), "candyview1_candy046.png");
    EXPECT_EQ(platePicture(1), "candyview1_plate_candy01.png");
}

}  // namespace
