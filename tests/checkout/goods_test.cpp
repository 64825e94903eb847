/*
 * Checks how a hand-over from an earlier level becomes goods with pictures, a draw of candies and
 * a price in digits. The lists keep slot 0 empty and count things from 1, so a list for five bags
 * has six entries. Tests that draw at random seed the engine first, which makes a failure
 * repeatable.
 */
#include "checkout/goods.h"

#include <gtest/gtest.h>

#include <set>

#include "checkout/price.h"
#include "engine/core/random.h"

namespace checkout {
namespace {

TEST(Goods, EachChainPicturesItsOwnGoods) {
    HandOver aisle;
    aisle.chain = Chain::aisle;
    aisle.foodKinds = {0, 3, 24, 1, 7, 12};
    const auto bags = goodsOf(aisle);
    ASSERT_EQ(bags.size(), 6u);
    EXPECT_EQ(bags[2].picture, "Shopping_machine_food-bag24.png");
    EXPECT_EQ(bags[5].picture, "Shopping_machine_food-bag12.png");

    HandOver shelves;
    shelves.chain = Chain::shelves;
    shelves.shelfStock = 3;
    shelves.shelfItems = {0, 1, 12, 4, 10, 2, 8};  // Shelf numbers, as the list shopping leaves them.
    const auto household = goodsOf(shelves);
    ASSERT_EQ(household.size(), 7u);
    EXPECT_EQ(household[2].picture, "Phase2_Bunch3_ScanItem_12.png");
    EXPECT_EQ(household[6].picture, "Phase2_Bunch3_ScanItem_8.png");

    // Slot 2 is read across all four lists: paper 6, ribbon 3, card 5, bow 1. The four numbers
    // differ, so a mix-up between lists would show.
    HandOver cake;
    cake.chain = Chain::cake;
    cake.paper = {0, 1, 6, 2};
    cake.ribbon = {0, 2, 3, 4};
    cake.card = {0, 5, 5, 1};
    cake.bow = {0, 6, 1, 3};
    const auto boxes = goodsOf(cake);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[2].picture, "ph7_view2_paper06.png");
    EXPECT_EQ(boxes[2].ribbon, "ph7_view2_ribbon03.png");
    EXPECT_EQ(boxes[2].card, "ph7_view2_card05.png");
    EXPECT_EQ(boxes[2].bow, "ph7_view2_bow01.png");
    EXPECT_TRUE(bags[1].bow.empty());
}

TEST(Goods, CandiesAreThreeDifferentSweets) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        engine::seedRandom(seed);
        const auto candies = drawCandies();
        // Slot 0 is skipped, and the set drops duplicates, so three entries mean three different
        // sweets.
        const std::set<int> kinds(candies.begin() + 1, candies.end());
        ASSERT_EQ(kinds.size(), 3u) << "seed " << seed;
        // A set is sorted, so checking its first and last entries bounds them all to 1 to 8.
        EXPECT_GE(*kinds.begin(), 1);
        EXPECT_LE(*kinds.rbegin(), 8);
    }
}

TEST(Price, LevelOneChargesWhatTheWeighingCounterPrinted) {
    HandOver aisle;
    aisle.chain = Chain::aisle;
    aisle.foodPrices[2] = {0, 7, 0, 5};
    const PriceDigits price = priceOf(aisle, 2);
    EXPECT_EQ(price, (PriceDigits{0, 7, 0, 5}));
    EXPECT_EQ(tagWhole(price), "7");
    // The whole part loses its leading zero, but the hundredths keep theirs: 0, 7, 0, 5 reads "7"
    // and "05".
    EXPECT_EQ(tagHundredths(price), "05");
    EXPECT_EQ(tagWhole({1, 2, 9, 9}), "12");
    EXPECT_EQ(tagHundredths({1, 2, 9, 9}), "99");
    EXPECT_EQ(tagWhole({}), "0");
}

TEST(Price, OtherChainsChargeBelowTenWithNoZeroFigures) {
    engine::seedRandom(5);
    HandOver candy;
    candy.chain = Chain::candy;
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        const PriceDigits p = priceOf(candy, 1);
        ASSERT_EQ(p.d1, 0);
        for (int d : {p.d2, p.d4, p.d5}) {
            ASSERT_GE(d, 1);
            ASSERT_LE(d, 9);
            seen.insert(d);
        }
    }
    // All three places feed one set, so this shows that each figure from 1 to 9 turns up
    // somewhere, not in every place.
    EXPECT_EQ(seen.size(), 9u);
}

}  // namespace
}  // namespace checkout
