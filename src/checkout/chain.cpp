/*
 * Maps running level codes to the chains that end at the counter, and gives each chain its number
 * of goods.
 */
#include "checkout/chain.h"

namespace checkout {

std::optional<Chain> chainOf(int runningView) {
    switch (runningView) {
        case 1: return Chain::aisle;
        case 2: return Chain::shelves;
        case 71: return Chain::candy;
        case 72: return Chain::cake;
        default: return std::nullopt;
    }
}

int itemCount(Chain chain) {
    switch (chain) {
        case Chain::aisle: return 5;
        case Chain::shelves: return 6;
        case Chain::candy:
        case Chain::cake: return 3;
    }
    // Reached only by a value outside the enum.
    return 0;
}

}  // namespace checkout
