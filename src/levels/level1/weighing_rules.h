#pragma once

// The weighing counter's draws: which foods its eight buttons show, and the price that the scale stops on.
// Arrays count from 1; entry 0 is never read.

#include <array>

namespace level1 {

constexpr int kButtons = 8;
/// The button that shows bag 1..5's food.
constexpr std::array<int, 6> kButtonOfBag{0, 1, 2, 5, 6, 8};

/// The food kind on each button: the five wished kinds on buttons 1, 2, 5, 6 and 8, and three other kinds, all
/// different, on 3, 4 and 7.
std::array<int, kButtons + 1> drawButtonKinds(const std::array<int, 6>& wished);

/// A price in the display's layout: digits 1, 2 before the point and 4, 5 after it. Digit 1 is always 0 and the
/// others 1..8.
struct ScalePrice {
    std::array<int, 6> digit{};
    int whole() const { return 10 * digit[1] + digit[2]; }
    int hundredths() const { return 10 * digit[4] + digit[5]; }
};

ScalePrice drawPrice();

}  // namespace level1
