/*
 * Draws a random order for a customer and derives the voice line, skeleton name and cloud
 * positions that go with it. drawOrder fills an Order from the random source, and orderVoice then
 * sorts its foods with kindOf. Foods, customers and order slots count from 1, and these functions
 * do not check the ranges.
 */
#include "levels/level3/food_counter_orders.h"

#include <algorithm>

#include "engine/core/random.h"

namespace food_counter {
namespace {

constexpr const char* kThirsty = "I AM THURSTY.mp3";
constexpr const char* kIceCream = "i need an ice cream.mp3";
constexpr const char* kHungry = "I AM HUNGRY .mp3";
constexpr const char* kIceCreamAndDrink = "i want to have an ice cream and cold drink.mp3";

// Three foods fill the cloud; fewer move right to stand in its middle.
constexpr engine::Vec2 kCloudPlaces[] = {{120, 105}, {225, 105}, {305, 105}};
constexpr engine::Vec2 kCentring[] = {{}, {100, 10}, {50, 10}, {0, 0}};

}  // namespace

FoodKind kindOf(int item) {
    if (item >= 2 && item <= 6) return FoodKind::iceCream;
    if (item == 9 || item == 10) return FoodKind::drink;
    return FoodKind::snack;
}

// The search stops at `size`, so an empty order contains nothing and unfilled slots are not
// compared.
bool Order::contains(int item) const {
    return std::find(items.begin() + 1, items.begin() + 1 + size, item) != items.begin() + 1 + size;
}

Order drawOrder() {
    Order order;
    const int size = static_cast<int>(engine::arc4random() % kMostInOrder) + 1;
    while (order.size < size) {
        const int item = static_cast<int>(engine::arc4random() % kFoods) + 1;
        // A repeated food is drawn again, which ends because 12 foods outnumber the 3 slots.
        // `size` goes up before it is used as the index, so the first food lands in element 1.
        if (!order.contains(item)) order.items[static_cast<std::size_t>(++order.size)] = item;
    }
    return order;
}

const char* orderVoice(const Order& order) {
    int iceCreams = 0;
    int drinks = 0;
    for (int k = 1; k <= order.size; ++k) {
        switch (kindOf(order.items[static_cast<std::size_t>(k)])) {
            case FoodKind::iceCream: ++iceCreams; break;
            case FoodKind::drink: ++drinks; break;
            // One snack settles the line, whatever was counted before it: foods 3, 9, 1 give
            // kHungry.
            case FoodKind::snack: return kHungry;
        }
    }
    if (drinks == 0) return order.size == 3 ? kIceCreamAndDrink : kIceCream;
    if (iceCreams == 0) return order.size == 3 ? kIceCreamAndDrink : kThirsty;
    return kIceCreamAndDrink;
}

int nextCustomer(int last) {
    int customer = last;
    while (customer == last) customer = static_cast<int>(engine::arc4random() % kCustomers) + 1;
    return customer;
}

std::string customerSkeleton(int customer) {
    return customer <= 2 ? "cat_" + std::to_string(customer) : "Mom_" + std::to_string(customer - 2);
}

engine::Vec2 cloudPlace(int size, int k) {
    // `k` counts from 1, the places from 0. A single food stands at (120, 105) + (100, 10) = (220,
    // 115); two stand at x 170 and 275.
    return kCloudPlaces[k - 1] + kCentring[size];
}

}  // namespace food_counter
