/*
 * Keeps the fixed tables of candy kinds, customers and tray areas, and makes the random picks for
 * both candy scenes. The picking functions get their random bits from the caller's `draw` and try
 * again until a value fits, so the number of calls varies. No state is kept between calls. The
 * lookups return entries of constant tables without a range check, so callers must pass numbers
 * that exist there.
 */
#include "levels/level7/candy_shop_rules.h"
#include "toolkit/scene_helpers.h"

#include <algorithm>

namespace candy_shop {

namespace {

// Kinds of candies 1..46, read off the trays: 1..3 are kind 4, 4..6 kind 3, 7..9 kind 2, 10..12 kind 1, then kinds
// 5..8 in order; the mixed candies follow the same pattern from 25 on.
constexpr std::array<int, kCandies + 1> kKindOf{0, 4, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8,
                                                8, 4, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8};

// Entry 0 is a filler so that customers 1 to 6 index directly. The number is not the one in the
// skeleton's name: customer 1 is "Mom_2" and customer 3 is "Mom_1".
constexpr std::array<Customer, kCustomers + 1> kCustomerTable{{
    {},
    {"Mom_2", "cat_baby_front_2", 0.8f, 170, 120, 170, true, "Laughing", "Mom 2_Laughing.mp3"},
    {"Mom_3", "cat_baby_front_3", 0.8f, 170, 120, 170, true, "Laughing", "Mom 3_Laughing.mp3"},
    {"Mom_1", "cat_baby_front", 0.8f, 170, 120, 170, true, "Laughing", "Mom 1_Laughing.mp3"},
    {"Mom_4", "cat_baby_front_4", 0.8f, 170, 120, 170, true, "Laughing", "Mom 4_Laughing.mp3"},
    {"cat_1", "cat_baby_front", 0.5f, 60, 110, 45, false, "Happy", "boy 1_Happy.mp3"},
    {"cat_2", "cat_baby_front", 0.5f, 60, 110, 45, false, "Happy", "boy 2_Happy.mp3"},
}};

// The rows follow the trays' places, not the kinds: kind 4 comes first. Look a kind up with
// pressArea(), never by index. The areas do not overlap, so a point hits one tray at most.
constexpr std::array<PressArea, kKinds> kPressAreas{{
    {4, 362, 489, 283, 386, {1, 25, 26}, 25},
    {3, 505, 671, 293, 393, {4, 5, 6}, 5},
    {2, 702, 851, 290, 382, {7, 8, 31}, 8},
    {1, 877, 994, 279, 378, {10, 11, 34}, 11},
    {5, 350, 485, 138, 252, {13, 36, 37}, 36},
    {6, 506, 673, 141, 257, {16, 17, 39}, 17},
    {7, 697, 858, 138, 259, {19, 20, 42}, 20},
    {8, 877, 1000, 135, 246, {22, 23, 46}, 23},
}};

}  // namespace

int kindOf(int candy) {
    return kKindOf[static_cast<std::size_t>(candy)];
}

std::string candyPicture(int candy) {
    return numbered("candyview1_candy0%d.png", candy);
}

std::string platePicture(int kind) {
    return numbered("candyview1_plate_candy0%d.png", kind);
}

std::array<int, kCandies + 1> drawStartSpots(const Draw& draw) {
    std::array<int, kCandies + 1> spots{};
    // Unfilled entries hold 0, which is no spot number, so they never count as taken.
    auto taken = [&](int spot) { return std::find(spots.begin(), spots.end(), spot) != spots.end(); };
    int drawn = 0;
    while (drawn < kMixed) {
        const int candy = kFirstMixed + drawn;
        bool anyFree = false;
        for (int spot = kFirstMixed; spot <= kCandies; ++spot)
            anyFree = anyFree || (!taken(spot) && kindOf(spot) != kindOf(candy));
        if (!anyFree) {
            // Only spots of the candy's own kind are left: no draw can succeed, so the candies start over.
            spots.fill(0);
            drawn = 0;
            continue;
        }
        // The remainder 0 to 21 becomes spot 25 to 46. For candy 25, of kind 4, a remainder of 2
        // gives spot 27, also kind 4, and is drawn again; 3 gives spot 28, kind 3, and is kept.
        const int spot = static_cast<int>(draw() % kMixed) + kFirstMixed;
        if (taken(spot) || kindOf(spot) == kindOf(candy)) continue;
        spots[static_cast<std::size_t>(candy)] = spot;
        ++drawn;
    }
    return spots;
}

std::array<int, kServed + 1> drawCustomers(const Draw& draw) {
    // The -1 fillers match no customer number, so the search for duplicates can cover the whole
    // array. `count` moves on only when a new number is stored.
    std::array<int, kServed + 1> customers{0, -1, -1, -1};
    for (int count = 1; count <= kServed;) {
        const int n = static_cast<int>(draw() % kCustomers) + 1;
        if (std::find(customers.begin() + 1, customers.end(), n) != customers.end()) continue;
        customers[static_cast<std::size_t>(count++)] = n;
    }
    return customers;
}

std::array<int, kWishes + 1> drawWishes(const Draw& draw) {
    std::array<int, kWishes + 1> wishes{0, -1, -1, -1};
    for (int count = 1; count <= kWishes;) {
        // The mask gives 0 to 7 and so kinds 1 to 8; it fits only while kKinds is 8.
        const int kind = static_cast<int>(draw() & 7) + 1;
        if (std::find(wishes.begin() + 1, wishes.end(), kind) != wishes.end()) continue;
        wishes[static_cast<std::size_t>(count++)] = kind;
    }
    return wishes;
}

const Customer& customer(int number) {
    return kCustomerTable[static_cast<std::size_t>(number)];
}

const std::array<PressArea, kKinds>& pressAreas() {
    return kPressAreas;
}

// The kind must be 1 to 8: the search result is dereferenced without a test for the end.
const PressArea& pressArea(int kind) {
    return *std::find_if(kPressAreas.begin(), kPressAreas.end(), [kind](const PressArea& a) { return a.kind == kind; });
}

}  // namespace candy_shop
