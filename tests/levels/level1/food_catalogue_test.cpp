/*
 * Checks the numbering that ties stall foods, kinds and places together, then the random draw of
 * kinds. Foods and kinds count from 1, and 0 stands for no kind. A table of single foods pins the
 * edges, and a sweep over all foods shows that the groups leave no gap.
 */
#include "levels/level1/food_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "globals/layout.h"

namespace {

using level1::groupOfFood;
using level1::kindOfFood;

TEST(FoodCatalogue, EachStallFoodBelongsToTheGroupOfItsKind) {
    struct Case {
        // For example, food 79 is of kind 20, whose group starts at 76 and has 4 foods, 76 to 79.
        int food, kind, first, count;
    };
    // The ends of the stalls, the short and the long group, and the right stall out of kind order.
    const Case cases[] = {{1, 1, 1, 3},    {3, 1, 1, 3},    {4, 2, 4, 4},    {47, 12, 44, 4}, {48, 22, 48, 4},
                          {50, 22, 48, 4}, {52, 21, 52, 4}, {64, 17, 64, 4}, {79, 20, 76, 4}, {80, 13, 80, 5},
                          {84, 13, 80, 5}, {85, 14, 85, 4}, {96, 16, 93, 4}};
    for (const Case& c : cases) {
        const auto group = groupOfFood(c.food);
        // Ends the test on an empty result, before the lines below dereference it.
        ASSERT_TRUE(group) << c.food;
        EXPECT_EQ(group->kind, c.kind) << c.food;
        EXPECT_EQ(group->first, c.first) << c.food;
        EXPECT_EQ(group->count, c.count) << c.food;
        EXPECT_EQ(kindOfFood(c.food), c.kind) << c.food;
    }
    // Both sides of the valid range 1 to 96: there is no group, and the kind falls back to 0.
    for (int outside : {0, -1, 97, 1000}) {
        EXPECT_FALSE(groupOfFood(outside)) << outside;
        EXPECT_EQ(kindOfFood(outside), 0) << outside;
    }
}

TEST(FoodCatalogue, TheGroupsCoverBothStallsOnceWithTheLeftKindsOnTheLeft) {
    // One element more than there are kinds, so that a kind can be its own index; element 0 stays
    // unused.
    int seen[level1::kKinds + 1] = {};
    for (int food = 1; food <= level1::kStallFoods; ++food) {
        const int kind = kindOfFood(food);
        ASSERT_GE(kind, 1) << food;
        ++seen[kind];
        // Compares two truth values, so it fails both for a left kind on the right stall and for a
        // right kind on the left.
        EXPECT_EQ(kind <= level1::kLeftStallKinds, food < level1::kFirstRightStallFood) << food;
    }
    for (int kind = 1; kind <= level1::kKinds; ++kind) {
        EXPECT_EQ(seen[kind], level1::groupOfKind(kind).count) << kind;
        // Kind 1 has 3 foods, kind 13 has 5 and the others 4: over 24 kinds that is 3 + 5 + 22 * 4
        // = 96.
        EXPECT_EQ(seen[kind], kind == 1 ? 3 : kind == 13 ? 5 : 4) << kind;
    }
}

TEST(FoodCatalogue, ARottenFoodTakesThePlaceOfTheFirstOfItsKindButAnAppleTheLast) {
    EXPECT_EQ(level1::rottenPlace(1), 3);
    // Kind 2 gives 4 and kind 12 gives 44, the first foods of their groups in the table above.
    for (int kind = 2; kind <= level1::kLeftStallKinds; ++kind) EXPECT_EQ(level1::rottenPlace(kind), 4 * (kind - 1));
}

TEST(FoodCatalogue, OnlyTheRightStallMovesOutWithTheWideLayout) {
    // The layout width is a global that must be set before positions are asked for. Foods 47 and
    // 48 sit on either side of the border, and only 48 is shifted, from 1248 to 1358.
    I5_Width = 110;
    EXPECT_EQ(level1::homePosition(3), (engine::Vec2{453, 408}));
    EXPECT_EQ(level1::homePosition(47), (engine::Vec2{739, 650}));
    EXPECT_EQ(level1::homePosition(48), (engine::Vec2{1248 + 110, 654}));
    EXPECT_EQ(level1::homePosition(80), (engine::Vec2{1585 + 110, 408}));
}

TEST(FoodCatalogue, FiveDrawnKindsAreDifferentAndInRange) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        engine::seedRandom(seed);
        for (int range : {level1::kLeftStallKinds, level1::kKinds}) {
            const auto kinds = level1::drawDistinctKinds(range);
            EXPECT_EQ(kinds[0], 0);
            for (int slot = 1; slot <= level1::kSlots; ++slot) {
                EXPECT_GE(kinds[slot], 1);
                EXPECT_LE(kinds[slot], range);
                // Counting starts after the unused slot 0; a count of one for every slot means
                // that no kind was drawn twice.
                EXPECT_EQ(std::count(kinds.begin() + 1, kinds.end(), kinds[slot]), 1) << "seed " << seed;
            }
        }
    }
}

}  // namespace
