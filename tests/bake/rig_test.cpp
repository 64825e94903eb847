/*
 * Checks how rigs are put together: mergeInto directly on two JSON values, and loadRig on files
 * written into a copy of the shop fixture. The second-name tests go through SecondNames, which
 * writes a part and a character that extends it, then loads the character.
 */
#include "bake/rig.h"

#include <gtest/gtest.h>

#include "bake/error.h"
#include "bake/support.h"

namespace bake {
namespace {

// The hip is in both lists, so it keeps its place and its x of 5 and takes the new y of 120; the
// head is new and goes to the end. A list without names, such as keys, is replaced whole: [1, 2,
// 3] becomes [9].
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

// A character that takes its moves from a part, which gives one of them a second name.
struct SecondNames {
    testing::FixtureCopy folder{"shop"};

    // moves goes into the part and own into the character. extends and sheet are set after own is
    // parsed, so they replace the same keys in it.
    Rig load(const std::string& moves, const std::string& own = "{}") {
        const auto cast = folder.root() / "art" / "cast";
        testing::writeText(cast / "_moves.rig.json", moves);
        Json rig = Json::parse(own);
        // The braces make this a list of one name, not a plain string.
        rig["extends"] = {"_moves.rig.json"};
        rig["sheet"] = "cub.svg";
        testing::writeText(cast / "kit.rig.json", rig.dump());
        return loadRig(cast / "kit.rig.json", folder.root());
    }
};

TEST(RigSecondNames, AnAnimationGivenAsAnotherIsThatOneAsTheCharacterChangedIt) {
    SecondNames names;
    const Rig rig = names.load(R"({"bones": [{"name": "root"}], "animations": {
        "Idle_EB": {"duration": 1.25, "bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 4}]}}},
        "Idle_Eb": {"as": "Idle_EB"}}})",
                               R"({"animations": {"Idle_EB": {"duration": 1.5}}})");
    const Json& animations = rig.skeleton["animations"];
    // The part says 1.25 and the character 1.5. The second name must end up with 1.5 as well, so
    // it has to be resolved after the merge.
    EXPECT_EQ(animations["Idle_EB"]["duration"], 1.5);
    EXPECT_EQ(animations["Idle_Eb"], animations["Idle_EB"]);
}

TEST(RigSecondNames, ASecondNameMustNameAnAnimationAndGiveNothingElse) {
    const std::pair<const char*, const char*> faults[] = {
        {R"({"Idle_Eb": {"as": "Idle_E"}})", "animation \"Idle_Eb\" is \"Idle_E\", which is not an animation"},
        {R"({"Idle_Eb": {"as": "Idle_EB", "duration": 2}})",
         "animation \"Idle_Eb\" is \"Idle_EB\" under a second name and can give nothing of its own"},
        {R"({"Idle_Eb": {"as": "Idle_EB"}, "Idle_eb": {"as": "Idle_Eb"}})",
         "animation \"Idle_eb\" is \"Idle_Eb\", which is itself a second name"},
        {R"({"Idle_Eb": {"as": 3}})", "animation \"Idle_Eb\" must give \"as\" the name of an animation"},
    };
    for (const auto& [given, message] : faults) {
        SecondNames names;
        Json moves = Json::parse(R"({"animations": {"Idle_EB": {"duration": 1.25}}})");
        // Idle_EB stays in place beside the faulty entries, so a row fails for its own fault and
        // not for want of an animation to point at.
        mergeInto(moves["animations"], Json::parse(given));
        try {
            names.load(moves.dump());
            ADD_FAILURE() << given << " loaded";
        } catch (const BakeError& e) {
            // The fault is written in the part, but the message names the character being loaded.
            EXPECT_EQ(std::string(e.what()), std::string("art/cast/kit.rig.json: ") + message) << given;
        }
    }
}

}  // namespace
}  // namespace bake
