/*
 * Answers questions about the stall foods from two constant tables, one of index runs by kind and
 * one of design positions. Questions about a food scan the runs and report an unknown index as
 * empty or 0, while questions about a kind or a position rely on the caller passing a valid
 * number. The rotten food's place builds on the run of its kind. The draw of distinct kinds uses
 * neither table, just the random generator and the range it is given. Nothing is stored between
 * calls.
 */
#include "levels/level1/food_catalogue.h"

#include <algorithm>

#include "engine/core/random.h"
#include "globals/layout.h"

namespace level1 {

namespace {

// In the order of the stall indices: the right stall's kinds do not follow their numbers.
constexpr KindGroup kGroups[] = {
    {1, 1, 3},   {2, 4, 4},   {3, 8, 4},   {4, 12, 4},  {5, 16, 4},  {6, 20, 4},  {7, 24, 4},  {8, 28, 4},
    {9, 32, 4},  {10, 36, 4}, {11, 40, 4}, {12, 44, 4}, {22, 48, 4}, {21, 52, 4}, {23, 56, 4}, {24, 60, 4},
    {17, 64, 4}, {18, 68, 4}, {19, 72, 4}, {20, 76, 4}, {13, 80, 5}, {14, 85, 4}, {15, 89, 4}, {16, 93, 4},
};

// Design points before the wide layout's shift of the right stall.
constexpr std::array<engine::Vec2, kStallFoods + 1> kHome{{
    {},          {406, 439},  {344, 408},  {453, 408},  {234, 451},  {228, 410},  {166, 444},  {157, 406},  {574, 441},
    {671, 440},  {574, 407},  {673, 412},  {778, 441},  {784, 411},  {847, 439},  {859, 413},  {195, 535},  {174, 535},
    {222, 535},  {264, 535},  {387, 549},  {343, 548},  {427, 542},  {464, 543},  {582, 537},  {549, 537},  {670, 537},
    {620, 537},  {738, 546},  {816, 543},  {857, 545},  {778, 543},  {350, 657},  {390, 658},  {431, 658},  {475, 659},
    {183, 653},  {203, 678},  {282, 678},  {245, 653},  {666, 656},  {627, 656},  {588, 656},  {549, 656},  {849, 650},
    {813, 650},  {783, 650},  {739, 650},  {1248, 654}, {1220, 654}, {1183, 654}, {1145, 654}, {1421, 655}, {1386, 655},
    {1352, 655}, {1314, 655}, {1549, 658}, {1512, 658}, {1589, 658}, {1626, 658}, {1732, 660}, {1770, 660}, {1805, 660},
    {1695, 660}, {1215, 561}, {1148, 561}, {1211, 545}, {1140, 544}, {1637, 547}, {1593, 567}, {1570, 547}, {1517, 547},
    {1400, 543}, {1428, 532}, {1359, 530}, {1320, 536}, {1761, 533}, {1823, 533}, {1718, 533}, {1781, 533}, {1585, 408},
    {1632, 434}, {1644, 397}, {1529, 433}, {1529, 394}, {1746, 413}, {1803, 413}, {1832, 394}, {1770, 389}, {1436, 411},
    {1396, 444}, {1303, 437}, {1346, 411}, {1140, 437}, {1131, 414}, {1200, 436}, {1195, 403},
}};

}  // namespace

// The runs lie end to end from 1 to 96, so a valid food is held by exactly one of them. Food 50,
// for example, falls in the run 48 to 51 and so belongs to kind 22.
std::optional<KindGroup> groupOfFood(int food) {
    for (const KindGroup& group : kGroups) {
        if (group.holds(food)) return group;
    }
    return std::nullopt;
}

// The search result is dereferenced unchecked, so the kind must be one that the table holds.
KindGroup groupOfKind(int kind) {
    return *std::find_if(std::begin(kGroups), std::end(kGroups), [kind](const KindGroup& g) { return g.kind == kind; });
}

int kindOfFood(int food) {
    const auto group = groupOfFood(food);
    return group ? group->kind : 0;
}

engine::Vec2 homePosition(int food) {
    engine::Vec2 place = kHome[static_cast<std::size_t>(food)];
    // The shift is added on each call and the table stays in design points. Food 47 keeps its x of
    // 739, while food 48 stands at 1248 plus I5_Width.
    if (food >= kFirstRightStallFood) place.x += static_cast<float>(I5_Width);
    return place;
}

int rottenPlace(int kind) {
    const KindGroup group = groupOfKind(kind);
    // Kind 1 is the run 1 to 3, so its place is 1 + 3 - 1 = 3; kind 2 starts at 4 and gives 4.
    return kind == 1 ? group.first + group.count - 1 : group.first;
}

// The slot advances only when a draw is accepted, and a repeat is simply drawn again. The range
// must be at least 5, or the loop would run out of new kinds and never end. Draws of 7, 7 and 3
// fill slot 1 with 7 and slot 2 with 3.
std::array<int, kSlots + 1> drawDistinctKinds(int range) {
    std::array<int, kSlots + 1> kinds{};
    for (int slot = 1; slot <= kSlots;) {
        const int kind = static_cast<int>(engine::arc4random() % static_cast<unsigned>(range)) + 1;
        // Only the slots already filled are searched, and reaching the end of that stretch means
        // the kind is new. For slot 1 the stretch is empty, so the first draw is accepted.
        if (std::find(kinds.begin() + 1, kinds.begin() + slot, kind) != kinds.begin() + slot) continue;
        kinds[static_cast<std::size_t>(slot++)] = kind;
    }
    return kinds;
}

}  // namespace level1
