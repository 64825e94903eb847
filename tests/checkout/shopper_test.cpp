/*
 * Checks who stands at the counter. A chain's hand-over yields a customer code, the chain and code
 * together name a Shopper, and the Shopper names its skeleton, baby, cheer and voice. A code means
 * nothing without its chain, because the chains number their customers differently.
 */
#include "checkout/shopper.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"

namespace checkout {
namespace {

using Kind = Shopper::Kind;

// Fills every chain's customer fields at once, with 4 for level 1 alone, so a draw that reads
// another chain's field gives a code that does not belong.
HandOver handOver(Chain chain) {
    HandOver h;
    h.chain = chain;
    h.levelOneCustomer = 4;
    h.cakeCustomers = {0, 1, 5, 6};
    h.candyCustomers = {0, 2, 3, 5};
    return h;
}

// Gathers the distinct codes from repeated draws. The draws must be many enough for every possible
// code to turn up, as the callers compare whole sets.
std::set<int> codesOver(const HandOver& h, int draws) {
    std::set<int> codes;
    for (int i = 0; i < draws; ++i) codes.insert(drawCustomerCode(h));
    return codes;
}

// Level 1 and the cake branch each leave a customer behind for the other, so neither may look at the other's.
TEST(Shopper, EachChainChoosesByItsOwnHandOverAlone) {
    engine::seedRandom(11);
    // Level 1 has a single customer, so every draw gives 4. The other sets also show that the 0 in
    // slot 0 is never drawn.
    EXPECT_EQ(codesOver(handOver(Chain::aisle), 50), (std::set<int>{4}));
    EXPECT_EQ(codesOver(handOver(Chain::cake), 200), (std::set<int>{1, 5, 6}));
    EXPECT_EQ(codesOver(handOver(Chain::candy), 200), (std::set<int>{2, 3, 5}));
    EXPECT_EQ(codesOver(handOver(Chain::shelves), 200), (std::set<int>{1, 2}));

    HandOver cakeAfterLevelOne = handOver(Chain::cake);
    // With 2 in all three slots the draw can only give 2, whatever the seed, and level 1's
    // leftover 4 is still set beside it.
    cakeAfterLevelOne.cakeCustomers = {0, 2, 2, 2};
    EXPECT_EQ(shopperFor(Chain::cake, drawCustomerCode(cakeAfterLevelOne)), (Shopper{Kind::cat, 2}));
}

TEST(Shopper, CodesNameTheCharacterByTheChainsNumbering) {
    struct Case {
        Chain chain;
        int code;
        Shopper shopper;
    };
    // Code 1 alone is cat 1 in the aisle chain, mother 2 in the candy chain and mother 1 in the
    // shelves chain. The last two rows use codes outside the numbering, 0 and 9, which fall back
    // to mother 1.
    const Case cases[] = {
        {Chain::aisle, 1, {Kind::cat, 1}},      {Chain::aisle, 3, {Kind::mother, 1}},
        {Chain::aisle, 6, {Kind::mother, 4}},   {Chain::cake, 2, {Kind::cat, 2}},
        {Chain::cake, 5, {Kind::mother, 3}},    {Chain::candy, 1, {Kind::mother, 2}},
        {Chain::candy, 4, {Kind::mother, 4}},   {Chain::candy, 6, {Kind::cat, 2}},
        {Chain::shelves, 2, {Kind::mother, 2}}, {Chain::shelves, 1, {Kind::mother, 1}},
        {Chain::aisle, 0, {Kind::mother, 1}},   {Chain::candy, 9, {Kind::mother, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shopperFor(c.chain, c.code), c.shopper) << static_cast<int>(c.chain) << " code " << c.code;
    }
}

// A boy cheers in a boy's voice, a mother laughs in her own; every file named here is one that exists.
TEST(Shopper, VoiceAndCheerFollowTheCharacterShown) {
    struct Case {
        Shopper shopper;
        const char* skeleton;
        const char* baby;
        const char* cheer;
        const char* voice;
    };
    // Each mother has a baby with her own number, while both cats share one baby without a number.
    const Case cases[] = {
        {{Kind::mother, 1}, "Mom_1", "cat_baby_front_1", "Laughing", "Mom 1_Laughing.mp3"},
        {{Kind::mother, 4}, "Mom_4", "cat_baby_front_4", "Laughing", "Mom 4_Laughing.mp3"},
        {{Kind::cat, 1}, "cat_1", "cat_baby_front", "Happy", "boy 1_Happy.mp3"},
        {{Kind::cat, 2}, "cat_2", "cat_baby_front", "Happy", "boy 2_Happy.mp3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.shopper.skeleton(), c.skeleton);
        EXPECT_EQ(c.shopper.baby(), c.baby);
        EXPECT_EQ(c.shopper.cheer(), c.cheer);
        EXPECT_EQ(c.shopper.cheerVoice(), c.voice);
    }
    // The candy shop's customer 5 and the cake branch's customer 5 are different people.
    EXPECT_EQ(shopperFor(Chain::candy, 5).cheerVoice(), "boy 1_Happy.mp3");
    EXPECT_EQ(shopperFor(Chain::cake, 5).cheerVoice(), "Mom 3_Laughing.mp3");
}

}  // namespace
}  // namespace checkout
