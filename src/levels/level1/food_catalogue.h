#pragma once

// The aisle's 96 stall foods: which kind each one is, where it stands, and the draws of the rotten and wished kinds.
// Arrays count from 1, as the aisle uses them; entry 0 is never read.

#include <array>
#include <optional>

#include "engine/core/geometry.h"

namespace level1 {

constexpr int kKinds = 24;
constexpr int kLeftStallKinds = 12;  // Kinds 1..12 stand on the left stall and can go bad.
constexpr int kStallFoods = 96;
constexpr int kFirstRightStallFood = 48;
constexpr int kSlots = 5;  // Rotten foods, fresh foods and wished kinds alike.

/// All stall foods of one kind: a contiguous run of stall indices.
struct KindGroup {
    int kind;
    int first;
    int count;
    bool holds(int food) const { return food >= first && food < first + count; }
};

/// The group of stall food 1..96; nothing for any other index.
std::optional<KindGroup> groupOfFood(int food);
/// The group of kind 1..24.
KindGroup groupOfKind(int kind);
/// The kind of stall food 1..96 (its node tag); 0 for any other index.
int kindOfFood(int food);
/// Where stall food 1..96 stands in the aisle, the right stall already shifted by the wide layout.
engine::Vec2 homePosition(int food);
/// The stall food whose place a rotten food of kind 1..12 takes: the first of its group, the last for kind 1.
int rottenPlace(int kind);

/// Five different kinds, each 1 + arc4random() % range, in the order drawn.
std::array<int, kSlots + 1> drawDistinctKinds(int range);

}  // namespace level1
