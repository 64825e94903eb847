#pragma once

// What the customers at the food counter ask for: one to three different foods, the line that asks for them, and
// who comes next. Plain rules, with no screen behind them.

#include <array>
#include <string>

#include "engine/core/geometry.h"

namespace food_counter {

constexpr int kFoods = 12;
constexpr int kMostInOrder = 3;
constexpr int kCustomers = 6;  // 1 and 2 the cat boys, 3 to 6 the mothers.

enum class FoodKind { iceCream, drink, snack };

/// Ice creams 2 to 6, drinks 9 and 10, snacks the rest.
FoodKind kindOf(int item);

/// Foods 1 to kFoods in `items[1..size]`, all different; element 0 is unused.
struct Order {
    int size = 0;
    std::array<int, kMostInOrder + 1> items{};

    bool contains(int item) const;
};

/// One to three foods, each size equally likely, the foods drawn uniformly in the order they come.
Order drawOrder();

/// The customer's line: thirsty for drinks, an ice cream for ice creams, both for a mix of the two, hungry as soon
/// as a snack is wanted.
const char* orderVoice(const Order& order);

/// Anyone but the customer who was just served; `last` 0 before the first.
int nextCustomer(int last);
/// Customer 1 to kCustomers's skeleton: "cat_1", "cat_2", then "Mom_1" to "Mom_4".
std::string customerSkeleton(int customer);

/// Where the k-th food of an order of `size` stands in the cloud, in the cloud's own points.
engine::Vec2 cloudPlace(int size, int k);

}  // namespace food_counter
