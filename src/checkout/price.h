#pragma once

// What the till charges for each thing, and how a price is written on the display and on a tag.

#include <string>

#include "checkout/hand_over.h"

namespace checkout {

/// Level 1 charges what the weighing counter printed; the other chains a made-up price 0x.yz with x, y, z in 1..9.
PriceDigits priceOf(const HandOver& handOver, int item);

/// A price tag: the whole part as it is, the hundredths always with two figures ("7" and "05").
std::string tagWhole(const PriceDigits& price);
std::string tagHundredths(const PriceDigits& price);

}  // namespace checkout
