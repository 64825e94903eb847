#pragma once

// The level chains that end at the checkout counter, told apart by the running level code.

#include <optional>

namespace checkout {

enum class Chain {
    aisle = 1,    // Level 1: five bags of fresh food with price tags.
    shelves = 2,  // Level 2: six household goods from the shopping list.
    candy = 71,   // Level 7, candy branch: three bags of sweets.
    cake = 72,    // Level 7, cake branch: three wrapped gift boxes.
};

/// The chain that a running level code names; nothing for a level that does not end at the counter.
std::optional<Chain> chainOf(int runningView);

/// How many things the customer bought and the child scans and packs.
int itemCount(Chain chain);

}  // namespace checkout
