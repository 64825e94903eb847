/*
 * Answers questions about the clothes from one constant table and a few name builders; it keeps no
 * state, so calls can come in any order. Categories and items count from 1. A category out of
 * range gets zero, an empty string or list, or a default point, except in categoryButtonFile,
 * which does not check. The lists for a whole category and for one garment are built by the same
 * helpers, so a garment's slots are found among its category's.
 */
#include "levels/level8/wardrobe.h"

#include <array>

namespace wardrobe {
namespace {

struct CategoryRow {
    int items;
    const char* family;  // Of the thumbnails: phase8_<family>_panel0N.png.
    const char* firstItem;
    engine::Vec2 target;
    engine::Vec2 sparkle;
    const char* reaction;
};

// Rows follow the Category enum, because row() finds them by position: kCap is 1 and reads entry
// 0, kShoes is 5 and reads entry 4. A new category needs its enum value, its row and kCategories
// changed together.
constexpr std::array<CategoryRow, kCategories> kCategoryRows{{
    {6, "cap", "phase8_cap01.png", {435, 605}, {457, 642}, "Happy_Up"},
    {6, "apron", "phase8_apron01.png", {476, 370}, {481, 344}, "Happy_Down"},
    {5, "top", "phase8_tops01.png", {476, 400}, {451, 404}, "Down"},
    {5, "bottom", "phase8_bottom01.png", {479, 260}, {445, 281}, "Down"},
    {6, "shoes", "phase8_shoes01.png", {415, 108}, {416, 109}, "Happy_Down"},
}};

// One more than the five tops, since tops are worn from set 2: top 5 is set 6.
constexpr int kClothSets = 6;
const char* const kTopParts[] = {"R_Hand", "Shirt", "L_Hand"};

bool known(int category) {
    return category >= 1 && category <= kCategories;
}

// Needs a category from 1 to 5, so callers ask known() first; 0 would wrap round to a huge index.
const CategoryRow& row(int category) {
    return kCategoryRows[static_cast<std::size_t>(category - 1)];
}

std::string cloth(int set, const char* part) {
    return "Cloth_" + std::to_string(set) + "/" + part;
}

std::string shoe(int pair, const char* foot) {
    return "Shoes/Shoes_" + std::to_string(pair) + "/" + foot;
}

/// Apron 6 is the plain one, which the skeleton keeps as number 0.
std::string apron(int item) {
    return "Apron/Apron_" + std::to_string(item == kMostItems ? 0 : item);
}

}  // namespace

int itemCount(int category) {
    return known(category) ? row(category).items : 0;
}

std::vector<std::string> slotsOf(int category) {
    std::vector<std::string> slots;
    switch (category) {
        case kCap:
            for (int cap = 1; cap <= kMostItems; ++cap) slots.push_back("Cap/" + std::to_string(cap));
            break;
        case kApron:
            for (int item = 1; item <= kMostItems; ++item) slots.push_back(apron(item));
            break;
        case kTop:
            // Set 1 is in the list, so hiding the whole category hides the default top too; that
            // is why pickItem shows defaultTopSlots again when a top comes off.
            for (const char* part : kTopParts)
                for (int set = 1; set <= kClothSets; ++set) slots.push_back(cloth(set, part));
            break;
        case kBottom:
            for (int set = 1; set <= kClothSets; ++set) slots.push_back(cloth(set, "Down_Cloth"));
            break;
        case kShoes:
            for (const char* foot : {"L", "R"})
                for (int pair = 1; pair <= kMostItems; ++pair) slots.push_back(shoe(pair, foot));
            break;
        default: break;
    }
    return slots;
}

std::vector<std::string> slotsOfItem(int category, int item) {
    // An unknown category has an item count of 0, so this one test turns it away along with bad
    // items.
    if (item < 1 || item > itemCount(category)) return {};
    switch (category) {
        case kCap: return {"Cap/" + std::to_string(item)};
        case kApron: return {apron(item)};
        // Set 1 is the everyday outfit, so the tops on offer start at set 2 while the bottoms start at set 1.
        case kTop: return {cloth(item + 1, "R_Hand"), cloth(item + 1, "Shirt"), cloth(item + 1, "L_Hand")};
        case kBottom: return {cloth(item, "Down_Cloth")};
        case kShoes: return {shoe(item, "R"), shoe(item, "L")};
        default: return {};
    }
}

std::vector<std::string> defaultTopSlots() {
    return {cloth(1, "R_Hand"), cloth(1, "Shirt"), cloth(1, "L_Hand")};
}

std::vector<std::string> defaultOutfitSlots() {
    std::vector<std::string> slots = defaultTopSlots();
    slots.push_back(cloth(1, "Down_Cloth"));
    return slots;
}

std::string thumbnailFile(int category, int item) {
    if (!known(category)) return {};
    // The 0 is fixed text, which suits single-digit items only: category 3, item 2 gives
    // phase8_top_panel02.png.
    return std::string("phase8_") + row(category).family + "_panel0" + std::to_string(item) + ".png";
}

const char* firstItemFile(int category) {
    return known(category) ? row(category).firstItem : "";
}

std::string categoryButtonFile(int category, bool lit) {
    return "dressup_object" + std::to_string(category) + (lit ? "_on.png" : "_off.png");
}

engine::Vec2 flightTarget(int category) {
    return known(category) ? row(category).target : engine::Vec2{};
}

engine::Vec2 sparklePoint(int category) {
    return known(category) ? row(category).sparkle : engine::Vec2{};
}

const char* reaction(int category) {
    return known(category) ? row(category).reaction : "";
}

}  // namespace wardrobe
