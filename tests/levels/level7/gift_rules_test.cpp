/*
 * Checks the draws of gift customers and wishes and the comparison of a wrapped box with a wish.
 * The box parts live in global arrays indexed by box, which the tests fill directly.
 */
#include "levels/level7/gift_rules.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "globals/handover.h"

namespace {

TEST(GiftRules, ANewCustomerIsNeverOneWhoHadABox) {
    // Slots 1 and 2 hold earlier customers and 0 means nobody yet. After 1 and 6, for example, 2
    // to 5 remain.
    const std::array<int, 4> served[] = {{0, 0, 0, 0}, {0, 4, 0, 0}, {0, 1, 6, 0}, {0, 2, 3, 0}};
    engine::seedRandom(3);
    for (const auto& before : served) {
        for (int draw = 0; draw < 200; ++draw) {
            const int customer = gifts::drawCustomer(before);
            EXPECT_GE(customer, 1);
            EXPECT_LE(customer, 6);
            EXPECT_NE(customer, before[1]);
            EXPECT_NE(customer, before[2]);
        }
    }
}

TEST(GiftRules, ABoxMatchesOnlyWhenAllFourPartsAreAsWished) {
    const std::array<int, 5> wish{0, 3, 3, 5, 1};
    struct Case {
        int paper, ribbon, bow, card;
        bool matches;
    };
    // The wish is paper 3, ribbon 3, bow 5 and card 1. The failing rows change the card, change
    // the paper, leave out the bow, and leave the box bare.
    const Case cases[] = {
        {3, 3, 5, 1, true}, {3, 3, 5, 2, false}, {4, 3, 5, 1, false}, {3, 3, 0, 1, false}, {0, 0, 0, 0, false}};
    for (const Case& c : cases) {
        ph7_paper[2] = c.paper;
        ph7_ribbon[2] = c.ribbon;
        ph7_bow[2] = c.bow;
        ph7_card[2] = c.card;
        EXPECT_EQ(gifts::boxMatchesWish(2, wish), c.matches) << c.paper << c.ribbon << c.bow << c.card;
    }
    // An empty box matches a wish that was never drawn: Done must not be reachable before the wish is.
    gifts::clearBoxes();
    EXPECT_TRUE(gifts::boxMatchesWish(1, {}));
}

TEST(GiftRules, EachPartOfAWishIsOneToSix) {
    engine::seedRandom(11);
    for (int draw = 0; draw < 300; ++draw) {
        const auto wish = gifts::drawWish();
        for (int part = gifts::paper; part <= gifts::card; ++part) {
            EXPECT_GE(wish[part], 1);
            EXPECT_LE(wish[part], 6);
        }
    }
}

}  // namespace
