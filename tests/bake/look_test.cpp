/*
 * Checks the two tools for working on sheets. arrangeSheet takes a sheet as text and returns it
 * with its pictures placed apart, which is parsed here to measure the boxes and then compared as
 * text. exportSheet writes chosen pictures of a sheet as png files, which are read back for their
 * size.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <regex>

#include "bake/arrange.h"
#include "bake/image.h"
#include "bake/look.h"
#include "bake/support.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

TEST(Arrange, LaysPicturesOutWithoutOverlapAndKeepsEveryOtherByte) {
    const std::string before = testing::readText(testing::testData("arrange.svg"));
    const std::string after = arrangeSheet(before, "arrange.svg");

    pugi::xml_document sheet;
    ASSERT_TRUE(sheet.load_string(after.c_str()));
    struct Box {
        double x, y, w, h;
    };
    std::vector<Box> boxes;
    // A picture left without x or y reads as -1 and so fails the checks against 0 below.
    for (const pugi::xml_node& picture : sheet.document_element().children("svg"))
        boxes.push_back({picture.attribute("x").as_double(-1), picture.attribute("y").as_double(-1),
                         picture.attribute("width").as_double(), picture.attribute("height").as_double()});
    ASSERT_EQ(boxes.size(), 3u);
    const double rootW = sheet.document_element().attribute("width").as_double();
    const double rootH = sheet.document_element().attribute("height").as_double();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + a.w, rootW);
        EXPECT_LE(a.y + a.h, rootH);
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& b = boxes[j];
            // Two boxes are apart when one ends before the other begins, across or down. Touching
            // edges pass: a box from 0 to 10 and one starting at 10 do not overlap.
            EXPECT_TRUE(a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y) << i << " " << j;
        }
    }
    // Without the placing attributes, the texts are the same.
    const std::regex placing(R"re(\s+(x|y|width|height|viewBox)\s*=\s*("[^"]*"|'[^']*'))re");
    EXPECT_EQ(std::regex_replace(after, placing, ""), std::regex_replace(before, placing, ""));
    // Arranging a sheet that is already arranged must change nothing.
    EXPECT_EQ(arrangeSheet(after, "arrange.svg"), after);
}

TEST(Export, WritesEachChosenPictureWholeAtTheZoom) {
    // The process id keeps runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("bake-export-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    // Zoom 2, and only pictures whose names match "dot_", which leaves square.png out.
    const int written = exportSheet(testing::testData("shop/art/levels/one.svg"), folder, {2, "dot_"});
    EXPECT_EQ(written, 2);
    for (const char* name : {"dot_a.png", "dot_b.png"}) {
        const Image image = readPng(folder / name);
        EXPECT_EQ(image.width, 40);  // 20 points at zoom 2, uncut
        EXPECT_EQ(image.height, 40);
    }
    EXPECT_FALSE(fs::exists(folder / "square.png"));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace bake
