#pragma once

// The things the customer bought, as the till and bag packing picture them.

#include <array>
#include <string>
#include <vector>

#include "checkout/hand_over.h"

namespace checkout {

/// A gift box's paper with what lies on it; empty names for every other good.
struct GoodLook {
    std::string picture;
    std::string ribbon, card, bow;
};

/// Goods 1..itemCount, in the order they come down the belt and lie on the packing table (entry 0 unused).
std::vector<GoodLook> goodsOf(const HandOver& handOver);

/// The candy branch's three sweets: three different kinds 1..8, in the order drawn (entry 0 unused).
std::array<int, 4> drawCandies();

}  // namespace checkout
