#pragma once

// The shopkeeper's wardrobe: five categories of clothes, the skeleton slots that wear them and the pictures that
// show them on the panel. No screen is needed to ask it anything.

#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace wardrobe {

enum Category { kCap = 1, kApron, kTop, kBottom, kShoes };
constexpr int kCategories = 5;
constexpr int kMostItems = 6;
/// Items 1 to 4 show on the first page, the rest on the second.
constexpr int kPageSize = 4;

/// Caps, aprons and shoes come in six, tops and bottoms in five; 0 outside 1..5.
int itemCount(int category);
/// 1 or 2.
inline int pageOf(int item) {
    return item <= kPageSize ? 1 : 2;
}

/// Every slot of the category, in the order in which they are taken off; empty outside 1..5.
std::vector<std::string> slotsOf(int category);
/// The slots that wear the item, in the order in which they are put on; empty for a number out of range.
std::vector<std::string> slotsOfItem(int category, int item);
/// What the shopkeeper wears before anything is chosen, and again when the chosen top is taken off.
std::vector<std::string> defaultTopSlots();
std::vector<std::string> defaultOutfitSlots();

/// The panel's picture of the item, "phase8_cap_panel03.png" and so on.
std::string thumbnailFile(int category, int item);
/// The picture that gives the flying picture its size in the category.
const char* firstItemFile(int category);
/// "dressup_object2_on.png" or "dressup_object2_off.png".
std::string categoryButtonFile(int category, bool lit);

/// Where a picked picture flies to, and where the sparkle plays when it is on: the garment's place on the body.
engine::Vec2 flightTarget(int category);
engine::Vec2 sparklePoint(int category);
/// What the shopkeeper does when a garment of the category is put on.
const char* reaction(int category);

}  // namespace wardrobe
