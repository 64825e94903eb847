#pragma once

// The rules of the recycling yard that need no screen: which waste goes into which machine, what a carried piece
// meets on its way, and the pictures drawn for a round.

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/geometry.h"

namespace recycling {

/// Machines, lamps, outlets and products count 1 blue, 2 orange, 3 red.
enum Machine { kNoMachine = 0, kBlue = 1, kOrange = 2, kRed = 3 };

/// What the finger holds: truck waste 1, 2 blue, 3, 4 red, 5 to 7 orange; products 8 blue, 9 orange, 10 red.
constexpr int kNothingHeld = -1;
constexpr int kFirstProductCode = 8;
constexpr int kLastProductCode = 10;
constexpr int kTruckItems = 7;

constexpr bool isTruckItem(int code) {
    return code >= 1 && code <= kTruckItems;
}
constexpr bool isProduct(int code) {
    return code >= kFirstProductCode && code <= kLastProductCode;
}
/// The machine a piece of waste belongs in.
constexpr Machine machineOfItem(int code) {
    if (code == 1 || code == 2) return kBlue;
    if (code == 3 || code == 4) return kRed;
    if (code >= 5 && code <= kTruckItems) return kOrange;
    return kNoMachine;
}

/// What a carried piece of waste touches.
enum class Meeting { nothing, ownMouth, otherMachine };

/// The mouth that accepts a machine's waste, and the areas of the other two that make it say "wrong".
struct MachineTargets {
    engine::Rect mouth;
    engine::Rect firstOther;
    engine::Rect secondOther;
};

constexpr engine::Rect kBlueArea{166, 625, 50, 50};
constexpr engine::Rect kOrangeArea{495, 625, 50, 50};
constexpr engine::Rect kRedArea{830, 624, 50, 50};

/// By machine: the blue machine's own mouth, then the orange and red areas, and so on.
constexpr std::array<MachineTargets, 4> kTargets{{
    {},
    {{136, 584, 70, 50}, kOrangeArea, kRedArea},
    {{459, 589, 70, 50}, kBlueArea, kRedArea},
    {{784, 590, 70, 50}, kBlueArea, kOrangeArea},
}};

/// Tested in order: the own mouth wins over the other machines.
Meeting meetingOf(int code, const engine::Rect& box);

/// Six different picture numbers 1 to 7 in the order drawn; entry 0 is unused.
std::array<int, 7> drawItemPictures(const std::function<std::uint32_t()>& random);

/// A picture number 1 to 4 for a machine's product, never `last` (0 before its first run).
int drawProductPicture(int last, const std::function<std::uint32_t()>& random);

}  // namespace recycling
