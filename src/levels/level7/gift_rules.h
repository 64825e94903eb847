#pragma once

// The rules of gift wrapping that need no screen: who comes for each box and when a box is what she wished for.

#include <array>

namespace gifts {

/// Gift parts in the order of the tabs and of the bubble.
enum Part { paper = 1, ribbon = 2, bow = 3, card = 4 };

/// Customer codes: 1 and 2 are the cats, 3 to 6 the mothers 1 to 4.
constexpr bool isCat(int customer) {
    return customer == 1 || customer == 2;
}

/// A customer 1..6 who has had no box yet; `served` holds the customers of boxes 1..3, 0 for none yet.
int drawCustomer(const std::array<int, 4>& served);

/// Four parts, each 1..6, drawn independently: entries 1..4 are paper, ribbon, bow and card.
std::array<int, 5> drawWish();

/// The picks of box `box` in the gift records equal the wish in all four parts.
bool boxMatchesWish(int box, const std::array<int, 5>& wish);

/// The gift record of a part, indexed by box.
int* recordOf(int part);

/// Empties boxes 1..3.
void clearBoxes();

}  // namespace gifts
