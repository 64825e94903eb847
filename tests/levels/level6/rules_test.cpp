#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "levels/level6/recycling_rules.h"

namespace {

using engine::Rect;
using recycling::Meeting;
using recycling::meetingOf;

/// A random source that gives these numbers in turn and counts how many were asked for.
struct Scripted {
    std::vector<std::uint32_t> numbers;
    std::size_t asked = 0;
    std::uint32_t operator()() { return numbers.at(asked++); }
};

Rect box60x90At(float x, float y) {
    return Rect::around({x, y}, {60, 90});
}

TEST(RecyclingRules, EachPieceIsTakenOnlyByTheMouthOfItsOwnMachine) {
    struct Case {
        int code;
        Rect box;
        Meeting expected;
    };
    const Case cases[] = {
        // Blue waste: its mouth, then the orange and the red machine.
        {1, box60x90At(171, 609), Meeting::ownMouth},
        {2, box60x90At(520, 650), Meeting::otherMachine},
        {1, box60x90At(855, 650), Meeting::otherMachine},
        // Red waste goes right; the blue and the orange machine refuse it.
        {3, box60x90At(819, 615), Meeting::ownMouth},
        {4, box60x90At(191, 650), Meeting::otherMachine},
        {3, box60x90At(520, 650), Meeting::otherMachine},
        // Orange waste goes in the middle.
        {5, box60x90At(494, 614), Meeting::ownMouth},
        {6, box60x90At(191, 650), Meeting::otherMachine},
        {7, box60x90At(855, 650), Meeting::otherMachine},
        // On the way, over the road or the truck, nothing happens.
        {1, box60x90At(600, 400), Meeting::nothing},
        {7, box60x90At(518, 403), Meeting::nothing},
        // Goods and an empty hand have no machine.
        {9, box60x90At(494, 614), Meeting::nothing},
        {-1, box60x90At(171, 609), Meeting::nothing},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(meetingOf(c.code, c.box), c.expected) << "piece " << c.code << " at " << c.box.x << ", " << c.box.y;
    }
}

TEST(RecyclingRules, MachinesOfTheWasteFollowTheTruckOrder) {
    EXPECT_EQ(recycling::machineOfItem(1), recycling::kBlue);
    EXPECT_EQ(recycling::machineOfItem(2), recycling::kBlue);
    EXPECT_EQ(recycling::machineOfItem(3), recycling::kRed);
    EXPECT_EQ(recycling::machineOfItem(4), recycling::kRed);
    for (int code : {5, 6, 7}) EXPECT_EQ(recycling::machineOfItem(code), recycling::kOrange);
    for (int code : {0, 8, 10, -1}) EXPECT_EQ(recycling::machineOfItem(code), recycling::kNoMachine);
}

TEST(RecyclingRules, SixDifferentPicturesInTheOrderDrawnAndNoDrawMore) {
    // 3 and 1 come twice; 7 % 7 + 1 is 1 again; after the sixth new number the draws stop.
    Scripted random{{2, 0, 2, 6, 0, 7, 4, 3, 5, 1, 1}};
    const auto pictures = recycling::drawItemPictures(std::ref(random));
    EXPECT_EQ(std::vector<int>(pictures.begin() + 1, pictures.end()), (std::vector<int>{3, 1, 7, 5, 4, 6}));
    EXPECT_EQ(random.asked, 9u);
}

TEST(RecyclingRules, AMachineNeverMakesTheSameGoodsTwiceInARow) {
    Scripted first{{6}};  // 6 & 3 = 2, so picture 3.
    EXPECT_EQ(recycling::drawProductPicture(0, std::ref(first)), 3);
    // The same picture as last time is drawn again until another comes.
    Scripted again{{2, 6, 10, 0}};
    EXPECT_EQ(recycling::drawProductPicture(3, std::ref(again)), 1);
    EXPECT_EQ(again.asked, 4u);
}

}  // namespace
