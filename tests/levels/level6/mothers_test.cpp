#include <gtest/gtest.h>

#include <string>

#include "engine/skeleton/skeleton_data.h"

namespace {

// The third product of a round makes the mother laugh; her idle loop comes back after the laugh's whole seconds, and
// a laugh of two seconds or more would hold her still that much longer.
TEST(RecyclingMothers, EveryMotherLaughsForUnderTwoSeconds) {
    for (const char* mother : {"Mom_1", "Mom_2", "Mom_3"}) {
        const std::string files = std::string(GROCERY_RESOURCES) + "/" + mother;
        const auto data = engine::SkeletonData::load(files + ".json", files + ".atlas");
        const engine::Animation* laughing = data->findAnimation("Laughing");
        ASSERT_NE(laughing, nullptr) << mother;
        const float laugh = laughing->duration;
        EXPECT_GT(laugh, 0) << mother;
        EXPECT_LT(laugh, 2) << mother;
    }
}

}  // namespace
