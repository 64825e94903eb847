// The wardrobe's rules: which slots wear which item, and what the panel shows for it.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "levels/level8/wardrobe.h"

namespace {

using namespace wardrobe;

// The 48 are 6 caps, 6 aprons, 12 shoes, 18 slots of tops in six sets of three, and 6 bottoms.
// That is more than the items wear: the everyday shirt and the sixth bottom belong to no item.
TEST(Wardrobe, TheFiveCategoriesHoldTheFortyEightSlotsOnceEach) {
    std::set<std::string> all;
    std::size_t listed = 0;
    for (int category = 1; category <= kCategories; ++category) {
        const std::vector<std::string> slots = slotsOf(category);
        listed += slots.size();
        all.insert(slots.begin(), slots.end());
    }
    // The first count includes repeats and the set does not, so both can be 48 only if no slot is
    // listed twice.
    EXPECT_EQ(listed, 48u);
    EXPECT_EQ(all.size(), 48u);
    // The categories run from 1 to 5. The numbers just outside give an empty list.
    EXPECT_TRUE(slotsOf(0).empty());
    EXPECT_TRUE(slotsOf(6).empty());
}

struct Worn {
    int category;
    int item;
    std::vector<std::string> slots;
};

TEST(Wardrobe, EachItemWearsItsOwnSlots) {
    // Apron 6 is the odd one out, as its slot is numbered 0. Bottoms are not shifted as tops are:
    // bottom 1 is the everyday one itself.
    const Worn table[] = {
        {kCap, 3, {"Cap/3"}},
        {kApron, 1, {"Apron/Apron_1"}},
        {kApron, 5, {"Apron/Apron_5"}},
        {kApron, 6, {"Apron/Apron_0"}},
        // Tops are shifted by one: set 1 is the everyday shirt.
        {kTop, 1, {"Cloth_2/R_Hand", "Cloth_2/Shirt", "Cloth_2/L_Hand"}},
        {kTop, 5, {"Cloth_6/R_Hand", "Cloth_6/Shirt", "Cloth_6/L_Hand"}},
        {kBottom, 1, {"Cloth_1/Down_Cloth"}},
        {kBottom, 5, {"Cloth_5/Down_Cloth"}},
        {kShoes, 4, {"Shoes/Shoes_4/R", "Shoes/Shoes_4/L"}},
    };
    // Vectors are compared in order, so the hands and the shirt must come back in just this
    // sequence.
    for (const Worn& row : table)
        EXPECT_EQ(slotsOfItem(row.category, row.item), row.slots) << row.category << " " << row.item;
}

TEST(Wardrobe, EveryWornSlotIsOneThatTakingOffClears) {
    for (int category = 1; category <= kCategories; ++category) {
        const std::vector<std::string> all = slotsOf(category);
        for (int item = 1; item <= itemCount(category); ++item)
            for (const std::string& slot : slotsOfItem(category, item))
                EXPECT_NE(std::find(all.begin(), all.end(), slot), all.end()) << slot;
    }
    const std::vector<std::string> tops = slotsOf(kTop);
    for (const std::string& slot : defaultOutfitSlots()) {
        const bool top = std::find(tops.begin(), tops.end(), slot) != tops.end();
        // The everyday bottom is allowed by name because it is also bottom 1, while the rest of
        // the outfit must be slots of tops.
        EXPECT_TRUE(top || slot == "Cloth_1/Down_Cloth") << slot;
    }
}

TEST(Wardrobe, NoItemWearsTheSixthBottom) {
    // There are six sets of clothes but only five bottoms to pick. The sixth slot is still listed
    // for its category, yet no item may lead to it.
    for (int category = 1; category <= kCategories; ++category)
        for (int item = 1; item <= itemCount(category); ++item)
            for (const std::string& slot : slotsOfItem(category, item)) EXPECT_NE(slot, "Cloth_6/Down_Cloth");
}

TEST(Wardrobe, ItemsOutOfRangeWearNothing) {
    // The pairs sit right at the edges: item 0, the first item past the end of three categories,
    // and item 1 in the categories 0 and 6.
    for (const auto& [category, item] :
         {std::pair<int, int>{kCap, 0}, {kCap, 7}, {kTop, 6}, {kBottom, 6}, {0, 1}, {6, 1}})
        EXPECT_TRUE(slotsOfItem(category, item).empty()) << category << " " << item;
}

TEST(Wardrobe, PagesHoldFourItemsAndThenTheRest) {
    EXPECT_EQ(itemCount(kCap), 6);
    EXPECT_EQ(itemCount(kApron), 6);
    EXPECT_EQ(itemCount(kTop), 5);
    EXPECT_EQ(itemCount(kBottom), 5);
    EXPECT_EQ(itemCount(kShoes), 6);
    // Items 4 and 5 lie on either side of the page break.
    EXPECT_EQ(pageOf(1), 1);
    EXPECT_EQ(pageOf(4), 1);
    EXPECT_EQ(pageOf(5), 2);
    EXPECT_EQ(pageOf(6), 2);
}

TEST(Wardrobe, PicturesAreNamedByCategoryAndItem) {
    EXPECT_EQ(thumbnailFile(kCap, 3), "phase8_cap_panel03.png");
    EXPECT_EQ(thumbnailFile(kApron, 6), "phase8_apron_panel06.png");
    EXPECT_EQ(thumbnailFile(kTop, 1), "phase8_top_panel01.png");
    EXPECT_EQ(thumbnailFile(kBottom, 5), "phase8_bottom_panel05.png");
    EXPECT_EQ(thumbnailFile(kShoes, 2), "phase8_shoes_panel02.png");
    // This name comes back as a C string, so its text is compared and not its address. It is
    // spelled differently from the thumbnail's name, so neither can be built from the other.
    EXPECT_STREQ(firstItemFile(kTop), "phase8_tops01.png");
    EXPECT_EQ(categoryButtonFile(4, true), "dressup_object4_on.png");
    EXPECT_EQ(categoryButtonFile(1, false), "dressup_object1_off.png");
}

}  // namespace
