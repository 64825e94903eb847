/*
 * Checks the loading of a skeleton from a JSON description and a text atlas, and the curves and
 * keys that its animations are made of. One fixture, the cat, is loaded from disk for the good
 * case. The same two texts are then damaged one place at a time and handed to SkeletonData::parse,
 * which takes each text with the name to report for it. A failure must come as an AssetError that
 * names the file at fault, since two files go into each skeleton.
 */
#include "engine/skeleton/skeleton_data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/asset_error.h"
#include "engine/skeleton/atlas.h"

namespace engine {
namespace {

std::string testFile(const std::string& name) {
    // The variable must be set: getenv gives null otherwise, and a std::string cannot be built
    // from that.
    return std::string(std::getenv("GROCERY_TEST_DATA")) + "/animated/" + name;
}

std::string contents(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(Curve, MapsTimeToValue) {
    struct Case {
        Curve curve;
        float time;
        float value;
    };
    // A default curve is the straight line, and a stepped one stays at 0 until time 1. Bézier
    // curves take time as the horizontal coordinate, so the curve's own parameter has to be solved
    // for first. For (0.25, 0.1, 0.25, 1), using time 0.5 directly as the parameter would give
    // 0.5375 and not 0.8024.
    const Case cases[] = {
        {{}, 0.25f, 0.25f},
        {Curve::stepped(), 0.99f, 0},
        {Curve::stepped(), 1, 1},
        {Curve::ease(), 0.5f, 0.5f},
        {Curve::ease(), 0.1f, 0.0198f},  // Slow out: well behind the straight line.
        {Curve::ease(), 0.9f, 0.9802f},  // Slow in.
        {Curve::bezier(0.25f, 0.1f, 0.25f, 1), 0.5f, 0.8024f},
        {Curve::bezier(0, 0, 1, 1), 0.3f, 0.3f},
        {Curve::bezier(0.5f, 0, 0.5f, 1), 0, 0},
        {Curve::bezier(0.5f, 0, 0.5f, 1), 1, 1},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.apply(c.time), c.value, 1e-3) << "at " << c.time;
}

TEST(SkeletonData, ReadsBonesSlotsAttachmentsAndAnimationsInOrder) {
    const auto data = SkeletonData::load(testFile("cat.json"), testFile("cat.atlas"));
    EXPECT_EQ(data->name, "cat");
    EXPECT_EQ(data->page, "cat.png");
    ASSERT_EQ(data->bones.size(), 4u);
    EXPECT_EQ(data->bones[data->findBone("head")].parent, data->findBone("body"));
    EXPECT_EQ(data->bones[data->findBone("arm")].rotation, 90);
    EXPECT_EQ(data->bones[0].scaleY, 1);

    const SlotData& eyes = data->slots[data->findSlot("eyes")];
    // A slot's attachment is an index into its own list, and -1, as for the hat below, means that
    // nothing is shown.
    EXPECT_EQ(eyes.attachments[eyes.attachment].name, "open");
    // Source rectangles are fractions of the page, not pixels.
    EXPECT_EQ(eyes.attachments[eyes.findAttachment("shut")].source, (Rect{0.5f, 0.125f, 0.25f, 0.125f}));
    EXPECT_EQ(data->slots[data->findSlot("hat")].attachment, -1);
    EXPECT_FLOAT_EQ(data->slots[data->findSlot("hand")].alpha, 0.8f);

    std::vector<std::string> names;
    for (const Animation& animation : data->animations) names.push_back(animation.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Nod", "Hop", "Grow", "Wave", "Blink", "Point", "Still"}));
    EXPECT_EQ(data->findAnimation("Blink")->duration, 0.5f);
    EXPECT_EQ(data->findAnimation("blink"), nullptr);
    // Names are matched exactly, with neither case nor a trailing space forgiven.
    EXPECT_EQ(data->findAnimation("Blink "), nullptr);
}

TEST(SkeletonData, KeysHoldOutsideTheirRange) {
    const std::vector<Key<2>> keys{{0.5f, {1, 2}, {}}, {1.5f, {3, 6}, {}}};
    EXPECT_EQ(sample(keys, 0), (std::array<float, 2>{1, 2}));
    // Time 1 is half way between the keys at 0.5 and 1.5, so 1 to 3 gives 2 and 2 to 6 gives 4.
    EXPECT_EQ(sample(keys, 1), (std::array<float, 2>{2, 4}));
    EXPECT_EQ(sample(keys, 9), (std::array<float, 2>{3, 6}));
}

TEST(SkeletonData, MissingFilesAreNamed) {
    for (const auto& [json, atlas, named] :
         {std::tuple{"none.json", "cat.atlas", "none.json"}, std::tuple{"cat.json", "none.atlas", "none.atlas"}}) {
        try {
            SkeletonData::load(testFile(json), testFile(atlas));
            ADD_FAILURE() << "loaded without " << named;
        } catch (const AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
        }
    }
}

// Each case breaks the fixture in one place and says which file the error must name.
TEST(SkeletonData, MalformedFilesAreNamed) {
    const std::string json = contents(testFile("cat.json"));
    const std::string atlas = contents(testFile("cat.atlas"));
    // Replaces the first match only. The check shows when the fixture no longer contains the text
    // a case relies on; replace would then throw, as its position is past the end.
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case {
        std::string json;
        std::string atlas;
        const char* named;
    };
    // The JSON cases cover torn text, a wrong top level, references to unknown names, a short
    // rectangle, an unknown curve, key times out of order and a wrong type. In the atlas cases, a
    // region the skeleton needs but cannot find is blamed on the atlas. So is a rectangle that
    // leaves the page: 0.75 plus a width of 0.5 reaches 1.25.
    const Case cases[] = {
        {json.substr(0, 200), atlas, "cat.json"},
        {"[1, 2]", atlas, "cat.json"},
        {replaced(json, "\"parent\": \"root\"", "\"parent\": \"head\""), atlas, "cat.json"},
        {replaced(json, "\"bone\": \"arm\"", "\"bone\": \"leg\""), atlas, "cat.json"},
        {replaced(json, "\"attachment\": \"open\"", "\"attachment\": \"wide\""), atlas, "cat.json"},
        {replaced(json, "\"rect\": [0, -5, 10, 10]", "\"rect\": [0, -5, 10]"), atlas, "cat.json"},
        {replaced(json, "\"curve\": \"ease\"", "\"curve\": \"bouncy\""), atlas, "cat.json"},
        {replaced(json, "{ \"time\": 2, \"y\": 0 }", "{ \"time\": 0.5, \"y\": 0 }"), atlas, "cat.json"},
        {replaced(json, "\"name\": \"shut\"", "\"name\": \"wink\""), atlas, "cat.json"},
        {replaced(json, "\"y\": 100", "\"y\": \"high\""), atlas, "cat.json"},
        {json, replaced(atlas, "region cat/hat", "region cat/cap"), "cat.atlas"},
        {json, replaced(atlas, "page cat.png", "# no page"), "cat.atlas"},
        {json, replaced(atlas, "0.75 0 0.25 0.25", "0.75 0 0.5 0.25"), "cat.atlas"},
        {json, replaced(atlas, "0 0.5 0.5 0.25", "0 0.5 half 0.25"), "cat.atlas"},
        {json, replaced(atlas, "page cat.png", "sheet cat.png"), "cat.atlas"},
    };
    for (const Case& c : cases) {
        try {
            SkeletonData::parse(c.json, "cat.json", c.atlas, "cat.atlas");
            ADD_FAILURE() << "accepted a case that should name " << c.named;
        } catch (const AssetError& error) {
            // The name must open the message, so naming the file somewhere later in the text is
            // not enough.
            EXPECT_EQ(std::string(error.what()).rfind(std::string(c.named) + ": ", 0), 0u) << error.what();
        }
    }
}

}  // namespace
}  // namespace engine
