#pragma once

// The customer's money and the cash drawer's eight compartments: which piece goes where, and where it comes to rest.

#include <array>
#include <span>

#include "engine/core/geometry.h"

namespace checkout {

constexpr int kMoneyKinds = 8;

/// Coins 1..4 sit in the drawer's upper row, notes 5..8 in the lower one.
struct MoneyKind {
    engine::Rect dropArea;     // Touching it with the piece drops the piece, in the scene's points.
    engine::Vec2 landingFrom;  // The piece settles at a random point of [from, from + spread), in drawer points.
    engine::Vec2 landingSpread;
    engine::Vec2 sparkle;     // Where the little burst goes off.
    engine::Vec2 hintTarget;  // Where the hand hint points.
    bool clinks;              // Coins ring as they drop; notes fall silently.
};

constexpr std::array<MoneyKind, kMoneyKinds + 1> kMoneyKindTable{{
    {},
    {{117, 301, 95, 56}, {124, 298}, {88, 49}, {247, 355}, {240, 359}, true},
    {{305, 294, 80, 56}, {318, 298}, {56, 37}, {402, 348}, {416, 351}, true},
    {{472, 294, 80, 56}, {489, 298}, {63, 40}, {588, 354}, {594, 347}, true},
    {{652, 307, 80, 56}, {656, 301}, {87, 52}, {775, 360}, {761, 364}, true},
    {{117, 173, 95, 56}, {159, 187}, {9, 9}, {238, 226}, {234, 233}, false},
    {{302, 162, 80, 56}, {342, 177}, {8, 49}, {418, 228}, {404, 220}, false},
    {{473, 173, 80, 56}, {515, 172}, {7, 54}, {597, 220}, {589, 209}, false},
    {{649, 173, 80, 56}, {696, 185}, {16, 26}, {776, 229}, {771, 221}, false},
}};

const MoneyKind& moneyKind(int kind);

/// "moneyView_coin01.png" .. "moneyView_coin08.png".
const char* moneyPicture(int kind);

/// A point of the kind's landing area, drawn afresh for each coordinate.
engine::Vec2 landingPoint(int kind);

/// What the customer hands over: four to seven pieces of random kinds, which may repeat (entry 0 unused).
struct Payment {
    int count = 0;
    std::array<int, kMoneyKinds + 1> kinds{};

    std::span<const int> pieces() const { return {kinds.data() + 1, static_cast<std::size_t>(count)}; }
};
Payment drawPayment();

/// The piece of a kind dropped here goes into the drawer; a compartment of another kind does not take it.
bool dropsInto(int kind, const engine::Rect& pieceBox);

}  // namespace checkout
