#include "bake/rig.h"

#include <gtest/gtest.h>

namespace bake {
namespace {

TEST(RigMerge, NamedListsMergeByNameAndKeepTheirPlace) {
    Json base = Json::parse(R"({
        "bones": [ { "name": "root" }, { "name": "hip", "x": 5, "y": 100 } ],
        "animations": { "Idle": { "duration": 1, "keys": [ 1, 2, 3 ] } }
    })");
    const Json over = Json::parse(R"({
        "bones": [ { "name": "head", "parent": "hip" }, { "name": "hip", "y": 120 } ],
        "animations": { "Idle": { "keys": [ 9 ] }, "Jump": { "duration": 0.7 } }
    })");
    mergeInto(base, over);
    const Json expected = Json::parse(R"({
        "bones": [ { "name": "root" }, { "name": "hip", "x": 5, "y": 120 }, { "name": "head", "parent": "hip" } ],
        "animations": { "Idle": { "duration": 1, "keys": [ 9 ] }, "Jump": { "duration": 0.7 } }
    })");
    EXPECT_EQ(base, expected);
}

}  // namespace
}  // namespace bake
