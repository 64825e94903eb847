#pragma once

// The three cakes of the bakery as the child builds them: what cake building writes and gift wrapping rebuilds.
// Entries 1..3 are cakes 1..3; 0 means nothing chosen. Entry 0 is never used.

/// Flavour 1..5.
extern int ph7_flavour[4];
/// Cream 1..6.
extern int ph7_cream[4];
/// Decoration 1..6.
extern int ph7_decoration[4];
/// Lettering 1..6.
extern int ph7_text[4];
/// The shape of each cake, 1 or 2.
extern int Cake_type[4];

namespace bakery {

enum Category { flavour = 1, cream = 2, decoration = 3, lettering = 4 };

/// How many items a category offers.
constexpr int itemCount(int category) {
    return category == flavour ? 5 : 6;
}

/// The record of a category, indexed by cake.
int* recordOf(int category);

/// Whether cake 1..3 has a flavour, a cream, a decoration and a lettering.
bool cakeComplete(int cake);

/// Empties cakes 1..3, so that every visit starts with plain cakes.
void clearCakes();

/// Whether a shape-1 cake wears this cream over its toppings, with a front piece.
constexpr bool creamInFront(int shape, int cream) {
    return shape == 1 && (cream == 5 || cream == 6);
}

}  // namespace bakery
