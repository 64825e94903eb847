/*
 * Picks the price digits for a thing and turns them into the two texts of its tag.
 */
#include "checkout/price.h"

#include <cstdio>

#include "engine/core/random.h"

namespace checkout {

namespace {

int oneToNine() {
    return 1 + static_cast<int>(engine::arc4random() % 9);
}

}  // namespace

// Outside the aisle chain each call draws new digits, so a caller must keep the result if it shows
// the price later.
PriceDigits priceOf(const HandOver& handOver, int item) {
    if (handOver.chain == Chain::aisle) return handOver.foodPrices[item];
    PriceDigits price;
    price.d2 = oneToNine();
    price.d5 = oneToNine();
    price.d4 = oneToNine();
    return price;
}

std::string tagWhole(const PriceDigits& price) {
    return std::to_string(price.whole());
}

std::string tagHundredths(const PriceDigits& price) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", price.hundredths());
    return text;
}

}  // namespace checkout
