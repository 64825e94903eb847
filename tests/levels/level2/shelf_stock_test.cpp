/*
 * Checks the shelf's plain rules without any scene: where goods stand, what their pictures are
 * called, how a taken good remembers its row, which good a peek may show and how the checkout list
 * is filled. Stocks, items, copies, turns and slots all count from 1. The functions that draw at
 * random are run many times, and their results are held against the set of allowed answers or the
 * HintWiseItemCode table.
 */
#include "levels/level2/shelf_stock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"
#include "globals/level_tables.h"

namespace {

using level2::kSlots;

TEST(ShelfStock, EveryItemStandsOnItsBoardWithItsCopiesSideBySide) {
    for (int stock = 1; stock <= 3; ++stock) {
        for (int item = 1; item <= 12; ++item) {
            // Items 1 to 4 stand on the top board, 5 to 8 on the middle one and 9 to 12 on the
            // lowest. The ranges do not overlap, so item 6 at any height from 440 to 488 cannot be
            // on a wrong board.
            const float lowest = item <= 4 ? 583 : item <= 8 ? 440 : 315;
            const float highest = item <= 4 ? 625 : item <= 8 ? 488 : 361;
            for (int copy = 1; copy <= 3; ++copy) {
                const engine::Vec2 at = level2::shelfPlace(stock, item, copy);
                EXPECT_GE(at.y, lowest) << stock << " " << item << " " << copy;
                EXPECT_LE(at.y, highest) << stock << " " << item << " " << copy;
                EXPECT_LT(std::abs(at.x - level2::shelfPlace(stock, item, 1).x), 130) << stock << " " << item;
            }
        }
    }
    EXPECT_EQ(level2::shelfPlace(2, 12, 3), (engine::Vec2{379, 361}));
    EXPECT_EQ(level2::shelfPlace(3, 1, 1), (engine::Vec2{137, 588}));
}

TEST(ShelfStock, PieceNamesPutAZeroBeforeTheItem) {
    EXPECT_EQ(level2::piecePicture(1, 3), "Ph2_V1_Zig_dis1_item_03.png");
    // The zero is a fixed part of the name and no padding to two digits: item 10 gives 010. The
    // carried picture has none.
    EXPECT_EQ(level2::piecePicture(2, 10), "Ph2_V1_Zig_dis2_item_010.png");
    EXPECT_EQ(level2::piecePicture(3, 12), "Ph2_V1_Zig_dis3_item_012.png");
    EXPECT_EQ(level2::carriedPicture(2, 7), "Ph2_V1_MainDis_WOS_2_item_7.png");
}

TEST(ShelfStock, AGoodAwayFromTheShelfKeepsItsPlaceInTheRowInItsOpacity) {
    for (int copy = 1; copy <= 3; ++copy) {
        const std::uint8_t taken = level2::takenOpacity(level2::shelfZ(copy));
        EXPECT_NE(taken, level2::kFree);
        // The opacity has to lead back to the same z order, or a good coming home could end up in
        // front of the wrong copy.
        EXPECT_EQ(level2::shelfZOf(taken), level2::shelfZ(copy));
    }
    EXPECT_EQ(level2::shelfZ(1), 3);  // The front copy covers the others.
}

TEST(ShelfStock, APeekShowsOnlyAWantedGoodThatIsNotInTheTrolley) {
    struct Case {
        int stock, turn;
        // Index 0 is unused. In the second case good 7 is already in slot 1, which leaves 12 and 4
        // to draw.
        std::array<int, kSlots + 1> slots;
        std::set<int> allowed;
    };
    const Case cases[] = {
        {1, 1, {0, 0, 0, 0}, {12, 11, 4}},
        {2, 3, {0, 7, 3, 0}, {12, 4}},  // A wrong good in a slot changes nothing.
        {3, 2, {0, 1, 0, 12}, {8}},
        {1, 3, {0, 9, 10, 7}, {0}},  // Nothing is missing: nothing peeks.
    };
    for (const Case& c : cases) {
        for (int draw = 0; draw < 30; ++draw) {
            EXPECT_TRUE(c.allowed.count(level2::drawMissingWanted(c.stock, c.turn, c.slots))) << c.stock << c.turn;
        }
    }
}

TEST(ShelfStock, TheCheckoutListHoldsTheNineGoodsBoughtAndShufflesTheFirstEight) {
    engine::seedRandom(3);
    for (int stock = 1; stock <= 3; ++stock) {
        std::multiset<int> bought;
        for (int turn = 1; turn <= 3; ++turn) {
            for (int k = 1; k <= 3; ++k) bought.insert(HintWiseItemCode[stock][turn][k]);
        }
        std::set<std::vector<int>> orders;
        for (int run = 0; run < 20; ++run) {
            // 40, 41 and 42 mark the entries that must stay untouched: the list is written from
            // index 1 to 9.
            int list[12] = {40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 41, 42};
            level2::fillCheckoutList(stock, list);
            EXPECT_EQ(std::multiset<int>(list + 1, list + 10), bought);
            EXPECT_EQ(list[9], HintWiseItemCode[stock][3][3]);
            EXPECT_EQ(list[0], 40);
            EXPECT_EQ(list[10], 41);
            EXPECT_EQ(list[11], 42);
            orders.insert(std::vector<int>(list + 1, list + 9));
        }
        // Eight different goods have 40320 orders, so 20 shuffles rarely repeat one, while an
        // unshuffled list would give a single order.
        EXPECT_GT(orders.size(), 10u) << "the first eight are not shuffled";
    }
}

}  // namespace
