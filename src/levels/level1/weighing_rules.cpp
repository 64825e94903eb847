/*
 * Draws random food kinds for the buttons and a random price, keeping no state between calls; what
 * it returns is indexed from 1, so loops and lookups here start there too.
 */
#include "levels/level1/weighing_rules.h"

#include <algorithm>

#include "engine/core/random.h"

namespace level1 {

namespace {

constexpr int kKinds = 24;
constexpr int kExtraDraws = 10;
constexpr int kFree = -1;
constexpr int kExtraButtons[] = {3, 4, 7};

int digitOneToEight() {
    const double r = static_cast<double>(engine::arc4random()) / 4294967296.0;
    // r stays below 1, so the cast yields 0 to 7; a draw of 2147483648 gives r = 0.5 and the digit
    // 5.
    return 1 + static_cast<int>(8 * r);
}

}  // namespace

std::array<int, kButtons + 1> drawButtonKinds(const std::array<int, 6>& wished) {
    std::array<int, kButtons + 1> kinds{};
    for (int bag = 1; bag <= 5; ++bag)
        kinds[static_cast<std::size_t>(kButtonOfBag[static_cast<std::size_t>(bag)])] =
            wished[static_cast<std::size_t>(bag)];
    for (int button : kExtraButtons) kinds[static_cast<std::size_t>(button)] = kFree;
    // Ten new kinds are drawn; the ones after the three free buttons are filled are dropped.
    for (int drawn = 0; drawn < kExtraDraws;) {
        const int kind = static_cast<int>(engine::arc4random() % kKinds) + 1;
        // The search covers the wished kinds and those already placed. A repeat does not count as
        // a draw, and kFree lies outside 1 to 24, so it never matches.
        if (std::find(kinds.begin() + 1, kinds.end(), kind) != kinds.end()) continue;
        ++drawn;
        for (int button : kExtraButtons) {
            if (kinds[static_cast<std::size_t>(button)] == kFree) {
                kinds[static_cast<std::size_t>(button)] = kind;
                break;
            }
        }
    }
    return kinds;
}

ScalePrice drawPrice() {
    ScalePrice price;
    price.digit[1] = 0;
    for (int place : {2, 5, 4}) price.digit[static_cast<std::size_t>(place)] = digitOneToEight();
    return price;
}

}  // namespace level1
