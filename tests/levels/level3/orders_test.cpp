/*
 * Checks the functions behind a customer's turn at the food counter: the kind of a food, the voice
 * line for an order, the random order, the next customer and where a food stands in the cloud.
 * Foods, customers and positions within an order count from 1. The two tests that draw at random
 * seed the engine's generator first, so a failure comes back with the same draws. They judge many
 * draws together, by which values turn up and, for order sizes, how often.
 */
#include "levels/level3/food_counter_orders.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/random.h"

namespace food_counter {
namespace {

// The size goes up before it is used as an index, so slot 0 stays unused: orderOf({3, 9}) gives
// size 2, items[1] = 3 and items[2] = 9.
Order orderOf(std::initializer_list<int> items) {
    Order order;
    for (int item : items) order.items[static_cast<std::size_t>(++order.size)] = item;
    return order;
}

TEST(FoodKinds, IceCreamsDrinksAndSnacks) {
    const std::map<FoodKind, std::set<int>> expected{
        {FoodKind::iceCream, {2, 3, 4, 5, 6}}, {FoodKind::drink, {9, 10}}, {FoodKind::snack, {1, 7, 8, 11, 12}}};
    std::map<FoodKind, std::set<int>> found;
    for (int item = 1; item <= kFoods; ++item) found[kindOf(item)].insert(item);
    EXPECT_EQ(found, expected);
}

TEST(OrderVoice, SaysWhatTheOrderHolds) {
    constexpr const char* kThirsty = "I AM THURSTY.mp3";
    constexpr const char* kIceCream = "i need an ice cream.mp3";
    constexpr const char* kHungry = "I AM HUNGRY .mp3";
    constexpr const char* kBoth = "i want to have an ice cream and cold drink.mp3";
    // One snack anywhere in the order is enough for the hungry line, as {10, 1} and {5, 9, 12}
    // show.
    const struct {
        Order order;
        const char* voice;
    } cases[] = {
        {orderOf({10}), kThirsty},      {orderOf({4}), kIceCream},     {orderOf({11}), kHungry},
        {orderOf({2, 6}), kIceCream},   {orderOf({9, 10}), kThirsty},  {orderOf({3, 9}), kBoth},
        {orderOf({10, 1}), kHungry},    {orderOf({2, 3, 4}), kBoth},   {orderOf({5, 9, 10}), kBoth},
        {orderOf({5, 9, 12}), kHungry}, {orderOf({7, 8, 1}), kHungry},
    };
    for (const auto& [order, voice] : cases) {
        EXPECT_STREQ(orderVoice(order), voice) << "an order of " << order.size << " starting with " << order.items[1];
    }
}

TEST(DrawOrder, HoldsOneToThreeDifferentFoodsWithEachSizeAlike) {
    engine::seedRandom(3);
    constexpr int kDraws = 3000;
    std::map<int, int> sizes;
    std::set<int> seen;
    for (int draw = 0; draw < kDraws; ++draw) {
        const Order order = drawOrder();
        ++sizes[order.size];
        std::set<int> items;
        for (int k = 1; k <= order.size; ++k) {
            const int item = order.items[static_cast<std::size_t>(k)];
            ASSERT_GE(item, 1);
            ASSERT_LE(item, kFoods);
            items.insert(item);
            seen.insert(item);
        }
        // The set drops repeats, so it is smaller than the order when a food was drawn twice.
        ASSERT_EQ(items.size(), static_cast<std::size_t>(order.size)) << "a food came twice";
    }
    ASSERT_EQ(sizes.size(), 3u);
    for (const auto& [size, count] : sizes) {
        EXPECT_GE(size, 1);
        EXPECT_LE(size, kMostInOrder);
        // With 3000 draws each size is expected 1000 times, give or take 200.
        EXPECT_NEAR(count, kDraws / 3.0, kDraws / 15.0) << "orders of " << size;
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kFoods));
}

TEST(NextCustomer, NeverTheSameTwiceInARowAndAnyOfTheOthers) {
    engine::seedRandom(11);
    // Zero stands for no customer before, so all of them may come; after a real customer one fewer
    // may.
    for (int last = 0; last <= kCustomers; ++last) {
        std::set<int> came;
        for (int round = 0; round < 200; ++round) {
            const int next = nextCustomer(last);
            ASSERT_NE(next, last);
            came.insert(next);
        }
        EXPECT_EQ(came.size(), static_cast<std::size_t>(last == 0 ? kCustomers : kCustomers - 1)) << "after " << last;
        // The lowest and highest customers seen skip `last` when it is itself an end: after 1 the
        // lowest is 2.
        EXPECT_EQ(*came.begin(), last == 1 ? 2 : 1);
        EXPECT_EQ(*came.rbegin(), last == kCustomers ? kCustomers - 1 : kCustomers);
    }
}

TEST(CloudPlace, SmallerOrdersStandInTheMiddleOfTheCloud) {
    const struct {
        int size;
        int k;
        engine::Vec2 place;
    } cases[] = {{1, 1, {220, 115}}, {2, 1, {170, 115}}, {2, 2, {275, 115}},
                 {3, 1, {120, 105}}, {3, 2, {225, 105}}, {3, 3, {305, 105}}};
    for (const auto& [size, k, place] : cases) {
        EXPECT_EQ(cloudPlace(size, k), place) << "food " << k << " of " << size;
    }
}

}  // namespace
}  // namespace food_counter
