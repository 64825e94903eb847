#pragma once

// What the level scenes leave for the checkout counter, read once when a counter scene is built.

#include <array>

#include "checkout/chain.h"

namespace checkout {

/// The four digits of a price, d1 d2 . d4 d5: whole part 10·d1 + d2, hundredths 10·d4 + d5.
struct PriceDigits {
    int d1 = 0, d2 = 0, d4 = 0, d5 = 0;

    int whole() const { return 10 * d1 + d2; }
    int hundredths() const { return 10 * d4 + d5; }
    bool operator==(const PriceDigits&) const = default;
};

/// Arrays count from 1, as the levels fill them; entry 0 is never read.
struct HandOver {
    Chain chain = Chain::aisle;
    int levelOneCustomer = 0;                 // 1..6, level 1's customer.
    std::array<int, 6> foodKinds{};           // Level 1: food kinds 1..24 of bags 1..5.
    std::array<PriceDigits, 6> foodPrices{};  // Level 1: the weighing counter's price of bag 1..5.
    int shelfStock = 0;                       // Level 2: stock 1..3.
    std::array<int, 7> shelfItems{};          // Level 2: the shelf numbers of goods 1..6.
    std::array<int, 4> cakeCustomers{};       // Cake branch: customers of gift boxes 1..3.
    std::array<int, 4> candyCustomers{};      // Candy branch: customers 1..3, in the candy shop's numbering.
    std::array<int, 4> paper{}, ribbon{}, card{}, bow{};  // Cake branch: gift parts 1..6 of boxes 1..3.
    std::array<int, 4> candies{};  // Candy branch: the sweets 1..8 of bags 1..3 (the till draws them).
    int customerCode = 0;          // The customer that the till handed to bag packing.
};

/// The hand-over as the shared state holds it now; nothing when the running level does not end at the counter.
std::optional<HandOver> readHandOver();

/// What the till hands on to bag packing: the customer, and in the candy branch the sweets it scanned.
void writeTillHandOver(const HandOver& handOver);

}  // namespace checkout
