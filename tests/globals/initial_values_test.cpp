/*
 * Compares the shared globals with the values a fresh run must start from. It only reads them, and
 * it holds only if nothing in the same process has written to them before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "globals/handover.h"
#include "globals/language.h"
#include "globals/layout.h"
#include "globals/menus.h"
#include "globals/navigation.h"
#include "globals/sound_switches.h"

namespace {

// Taking the array by reference lets the compiler deduce its length, so no caller has to pass a
// size that could go stale.
template <class T, std::size_t N>
bool allZero(const T (&values)[N]) {
    return std::all_of(std::begin(values), std::end(values), [](int value) { return value == 0; });
}

TEST(SharedState, AFreshRunStartsOnLevelOneInGermanWithSoundOnAndNothingHandedOver) {
    EXPECT_EQ(runningView, 1);
    EXPECT_EQ(LanguageID, 10);
    EXPECT_EQ(music, 1);
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(Phase5_Level, 1);
    EXPECT_TRUE(isIphone5);
    EXPECT_FALSE(isIphone);
    EXPECT_TRUE(isLaunchFirstTime);
    EXPECT_FALSE(isMainScreen);
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    EXPECT_EQ(lang, nullptr);
    EXPECT_EQ(towerPositions, nullptr);

    EXPECT_EQ(Phase_1_Char, 0);
    EXPECT_TRUE(allZero(Phase_1_Rendum_number));
    EXPECT_TRUE(std::all_of(std::begin(phase1_rendom_Display_number), std::end(phase1_rendom_Display_number),
                            [](const int(&row)[7]) { return allZero(row); }));
    EXPECT_TRUE(allZero(candySelected));
    // Pointers to whole arrays keep the length that allZero needs; the list compiles only while
    // all four have the same type.
    for (const auto* parts : {&ph7_paper, &ph7_ribbon, &ph7_bow, &ph7_card}) EXPECT_TRUE(allZero(*parts));
    EXPECT_TRUE(allZero(cakeViewrandChar));
    EXPECT_TRUE(allZero(candyViewrandChar));
}

}  // namespace
