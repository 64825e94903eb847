#pragma once

// The shelf of level 2: where each stock's goods stand, what their pictures are called, and the small rules that
// both shelf scenes share (the missing places of the puzzle, the shopping list, the checkout's list).

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/geometry.h"

namespace level2 {

constexpr int kStocks = 3;
constexpr int kItems = 12;
constexpr int kCopies = 3;
constexpr int kPieces = 7;
constexpr int kTurns = 3;
constexpr int kSlots = 3;

// The stall as both shelf scenes show it: the sale sign, the stall, and each good's shadow this far below the good.
constexpr engine::Vec2 kSaleSign{40, 715};
constexpr engine::Vec2 kStall{512, 382};
constexpr float kShadowDrop = 3;

/// The bottom centre of copy 1..3 of item 1..12 on the shelf of stock 1..3.
engine::Vec2 shelfPlace(int stock, int item, int copy);

/// A new stock for a new start of the level: 1, 2 or 3.
int drawStock();

/// The item that puzzle piece 1..7 puts back.
int pieceItem(int stock, int piece);

/// Item 1..3 that the customer wants in turn 1..3 (entry k), and whether `item` is one of the three.
int wantedItem(int stock, int turn, int k);
bool isWanted(int stock, int turn, int item);

/// A wanted item of the turn that no slot holds yet, drawn at random; 0 when all three are in.
int drawMissingWanted(int stock, int turn, const std::array<int, kSlots + 1>& slotItems);

/// The checkout's list: entries 1..9 are the nine items bought over the three turns, entries 1..8 shuffled.
/// Entries 0, 10 and 11 are left as they are.
void fillCheckoutList(int stock, int (&list)[12]);

/// A good away from the shelf keeps its shelf z-order in its opacity: 250 + z is taken, 255 is free.
constexpr std::uint8_t kFree = 255;
constexpr std::uint8_t takenOpacity(int shelfZ) {
    return static_cast<std::uint8_t>((shelfZ - 6 + 256) % 256);
}
constexpr int shelfZOf(std::uint8_t opacity) {
    return opacity - 250;
}
/// Copy 1 stands in front (z 3), copy 3 at the back (z 1).
constexpr int shelfZ(int copy) {
    return 4 - copy;
}
/// The tag of a good on the shelf: item × 1000 + copy.
constexpr int goodTag(int item, int copy) {
    return item * 1000 + copy;
}

// Picture names, stock first and item second.
std::string goodsPicture(int stock, int item);
std::string shadowPicture(int stock, int item);
std::string carriedPicture(int stock, int item);
std::string emptyPlacePicture(int stock, int item);
std::string piecePicture(int stock, int item);
std::string listPicture(int stock, int item);

}  // namespace level2
