/*
 * Checks the rules for sorting money: which compartment accepts a held piece, where a dropped
 * piece settles and how a payment is drawn. Kinds run from 1 to kMoneyKinds, and each kind carries
 * its own hint target, drop area and landing area. The loops cover every kind, so a changed
 * rectangle is tested against all the others.
 */
#include "checkout/money.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace checkout {
namespace {

TEST(Money, APieceDropsOnlyIntoItsOwnCompartment) {
    for (int kind = 1; kind <= kMoneyKinds; ++kind) {
        // The piece hangs 50 points above the finger; the smallest coin or note the drawer is drawn for.
        const engine::Size smallest = kind <= 4 ? engine::Size{84, 104} : engine::Size{84, 108};
        const engine::Rect overHint = engine::Rect::around(moneyKind(kind).hintTarget + engine::Vec2{0, 50}, smallest);
        EXPECT_TRUE(dropsInto(kind, overHint)) << "kind " << kind;
        for (int other = 1; other <= kMoneyKinds; ++other) {
            if (other == kind) continue;
            // A small piece held square on another compartment's middle does not count.
            const engine::Rect there = engine::Rect::around(moneyKind(other).dropArea.centre(), {20, 20});
            // Being centred in the wrong area must still fail, or a piece could be sorted into a
            // compartment of another kind.
            EXPECT_FALSE(dropsInto(kind, there)) << "kind " << kind << " over " << other;
        }
    }
}

TEST(Money, TheLowerLeftNoteHasARectangleUnderTheFirstCoins) {
    const engine::Rect notes = moneyKind(5).dropArea;
    EXPECT_EQ(notes, (engine::Rect{117, 173, 95, 56}));
    EXPECT_EQ(notes.x, moneyKind(1).dropArea.x);
    // With y growing upwards, the notes end at 173 + 56 = 229, which must stay below the bottom of
    // the coins' area.
    EXPECT_LT(notes.top(), moneyKind(1).dropArea.y);
}

TEST(Money, PiecesSettleInsideTheirLandingArea) {
    engine::seedRandom(9);
    for (int kind = 1; kind <= kMoneyKinds; ++kind) {
        const MoneyKind& k = moneyKind(kind);
        for (int i = 0; i < 200; ++i) {
            const engine::Vec2 p = landingPoint(kind);
            ASSERT_GE(p.x, k.landingFrom.x);
            // The range is half open: the corner itself may be drawn, while corner plus spread may
            // not.
            ASSERT_LT(p.x, k.landingFrom.x + k.landingSpread.x);
            ASSERT_GE(p.y, k.landingFrom.y);
            ASSERT_LT(p.y, k.landingFrom.y + k.landingSpread.y);
        }
    }
}

TEST(Money, APaymentHasFourToSevenPiecesOfAnyKind) {
    // Indexed directly by piece count, so 8 entries cover counts up to 7. The range assertions
    // must come before each increment, or a bad draw would write outside the array.
    std::array<int, 8> counts{};
    std::array<int, kMoneyKinds + 1> kinds{};
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        engine::seedRandom(seed);
        const Payment payment = drawPayment();
        ASSERT_GE(payment.count, 4);
        ASSERT_LE(payment.count, 7);
        ++counts[payment.count];
        ASSERT_EQ(payment.pieces().size(), static_cast<std::size_t>(payment.count));
        for (int kind : payment.pieces()) {
            ASSERT_GE(kind, 1);
            ASSERT_LE(kind, kMoneyKinds);
            ++kinds[kind];
        }
    }
    // An even draw would give each count about 400 / 4 = 100 payments, so 50 leaves wide room for
    // chance.
    for (int n = 4; n <= 7; ++n) EXPECT_GT(counts[n], 50);
    for (int kind = 1; kind <= kMoneyKinds; ++kind) EXPECT_GT(kinds[kind], 100);
    EXPECT_STREQ(moneyPicture(5), "moneyView_coin05.png");
}

}  // namespace
}  // namespace checkout
