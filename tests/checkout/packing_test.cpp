/*
 * Checks the record of what is in the bag, which also picks the thing the hint hand starts from,
 * and the mapping from level numbers to chains.
 */
#include "checkout/packing.h"

#include <gtest/gtest.h>

#include "checkout/chain.h"

namespace checkout {
namespace {

TEST(Packing, TheHintFollowsTheTableUntilTheBagIsFull) {
    // Five things to pack, with the hint starting at thing 4 while the bag is empty.
    Packing packing(5, 4);
    EXPECT_EQ(packing.hintStart(), 4);
    EXPECT_TRUE(packing.pack(2));
    EXPECT_EQ(packing.hintStart(), 1);  // Once something is in, the first thing left on the table.
    EXPECT_TRUE(packing.pack(1));
    EXPECT_TRUE(packing.pack(4));
    EXPECT_EQ(packing.hintStart(), 3);
    EXPECT_FALSE(packing.pack(4));  // A thing goes into the bag once.
    // The refused second 4 must not count: only 2, 1 and 4 are in.
    EXPECT_FALSE(packing.full());
    EXPECT_TRUE(packing.pack(3));
    EXPECT_TRUE(packing.pack(5));
    EXPECT_TRUE(packing.full());
    EXPECT_EQ(packing.hintStart(), std::nullopt);
    EXPECT_FALSE(packing.pack(6));
    // Things are numbered 1 to 5, so 0 and 6 are both refused.
    EXPECT_FALSE(packing.pack(0));
}

TEST(Chain, OnlyTheLevelsThatEndAtTheCounterHaveAChain) {
    EXPECT_EQ(chainOf(1), Chain::aisle);
    EXPECT_EQ(chainOf(72), Chain::cake);
    EXPECT_EQ(chainOf(3), std::nullopt);
    EXPECT_EQ(chainOf(73), std::nullopt);
    EXPECT_EQ(itemCount(Chain::aisle), 5);
    EXPECT_EQ(itemCount(Chain::shelves), 6);
    EXPECT_EQ(itemCount(Chain::candy), 3);
    EXPECT_EQ(itemCount(Chain::cake), 3);
}

}  // namespace
}  // namespace checkout
