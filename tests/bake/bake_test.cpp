/*
 * Bakes throwaway copies of the shop fixture and checks what lands in the out folder:
 * pictures.json, the 1x and 2x pngs and the copied files. bakeShop has to run before picturesOf or
 * readPng has anything to read, and a list parsed earlier does not follow a later bake. The tests
 * share no files with each other, but within the last two the steps build on one another: a bake
 * there is judged against what the one before it left in out.
 */
#include "bake/bake.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "bake/error.h"
#include "bake/image.h"
#include "bake/support.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::FixtureCopy;
using testing::readText;
using testing::writeText;

// The out folder lies inside the copied fixture, so a second call on the same root finds the
// earlier output, and FixtureCopy removes it with the rest.
BakeReport bakeShop(const fs::path& root) {
    return bakeAll({root / "art", root / "sound", root / "out", 4, nullptr});
}

// Parses the file afresh on each call. With no list on disk readText gives empty text and the
// parse throws.
nlohmann::json picturesOf(const fs::path& root) {
    return nlohmann::json::parse(readText(root / "out/pictures.json"));
}

TEST(Bake, WritesSizeInkAndOpacityOfEachPicture) {
    FixtureCopy shop("shop");
    bakeShop(shop.root());
    const nlohmann::json pictures = picturesOf(shop.root());
    // size is width and height; ink is x, y, width and height of the drawn part within it, all
    // zero when nothing is drawn.
    struct Row {
        const char* file;
        std::vector<double> size, ink;
        bool opaque;
    };
    const Row rows[] = {
        {"square.png", {100, 80}, {10, 20, 30, 40}, false},  // a 30x40 block at (10, 20), y down in the sheet
        {"wall.png", {50, 40}, {0, 0, 50, 40}, true},       {"ball.png", {60, 60}, {10, 10, 40, 40}, false},
        {"dot_a.png", {20, 20}, {6, 6, 8, 8}, false},       {"dot_b.png", {20, 20}, {6, 6, 8, 8}, false},
        {"blank.png", {30, 30}, {0, 0, 0, 0}, false},       {"shapes_only.png", {10, 10}, {0, 0, 10, 10}, true},
        {"plain.png", {10, 10}, {0, 0, 10, 10}, true},
    };
    // This count, together with the lookup of eight different names below, means the list holds
    // these pictures and no others.
    EXPECT_EQ(pictures.size(), std::size(rows));
    for (const Row& row : rows) {
        // Has to stop the test, because operator[] on a const json must not be given a missing
        // key.
        ASSERT_TRUE(pictures.contains(row.file)) << row.file;
        const nlohmann::json& entry = pictures[row.file];
        EXPECT_EQ(entry["size"].get<std::vector<double>>(), row.size) << row.file;
        EXPECT_EQ(entry["ink"].get<std::vector<double>>(), row.ink) << row.file;
        EXPECT_EQ(entry["opaque"].get<bool>(), row.opaque) << row.file;
    }
}

TEST(Bake, CutsToInkAtBothDensitiesAndBakesTheShownScale) {
    FixtureCopy shop("shop");
    bakeShop(shop.root());
    const fs::path out = shop.root() / "out";
    // oneW and oneH are the ink size times the shown scale: the wall's 50x40 ink becomes 100x40 at
    // 1x and 200x80 at 2x. The blank picture has no ink and still gets one pixel, or two by two at
    // 2x.
    struct Row {
        const char* file;
        int oneW, oneH;
    };
    // The wall is shown at twice its width, so it gets twice the pixels across.
    for (const Row& row :
         {Row{"square.png", 30, 40}, Row{"wall.png", 100, 40}, Row{"ball.png", 40, 40}, Row{"blank.png", 1, 1}}) {
        const Image one = readPng(out / "1x" / row.file), two = readPng(out / "2x" / row.file);
        EXPECT_EQ(one.width, row.oneW) << row.file;
        EXPECT_EQ(one.height, row.oneH) << row.file;
        EXPECT_EQ(two.width, 2 * row.oneW) << row.file;
        EXPECT_EQ(two.height, 2 * row.oneH) << row.file;
    }
}

TEST(Bake, ClearPixelsTakeTheColourOfTheirInk) {
    FixtureCopy shop("shop");
    bakeShop(shop.root());
    for (const char* density : {"1x", "2x"}) {
        const Image ball = readPng(shop.root() / "out" / density / "ball.png");
        // The cut ball is 40 pixels across at 1x, which puts this corner about 28 from the centre
        // against a radius of 20.
        const std::uint8_t* corner = ball.at(0, 0);  // outside the circle: clear, but red
        EXPECT_EQ(corner[3], 0) << density;
        // Filtering that blends neighbouring pixels can pick up the colour of clear ones too, so
        // black here could show as a dark rim.
        EXPECT_EQ(corner[0], 255) << density;
        EXPECT_EQ(corner[1], 0) << density;
        EXPECT_EQ(corner[2], 0) << density;
    }
}

TEST(Bake, CopiesListsSoundsAndTheFontKeepingFolders) {
    FixtureCopy shop("shop");
    const BakeReport report = bakeShop(shop.root());
    const fs::path out = shop.root() / "out";
    EXPECT_EQ(readText(out / "4. CAKE VIEW" / "WOW .mp3"), "not really a sound");
    EXPECT_EQ(readText(out / "LET'S GO.mp3"), "nor this");
    // The plist lies in art/levels but lands directly in out, unlike the first sound, which sits
    // in a folder there.
    EXPECT_EQ(readText(out / "Sparkle.plist"), readText(shop.root() / "art/levels/Sparkle.plist"));
    EXPECT_GT(fs::file_size(out / "fonts/Quicksand-Bold.ttf"), 10000u);
    // The two sounds, the plist and the font.
    EXPECT_EQ(report.copiesMade, 4);
}

TEST(Bake, SecondBakeMakesNothingAndAChangedIncludeRebakesItsUsers) {
    FixtureCopy shop("shop");
    const fs::path& root = shop.root();
    const BakeReport first = bakeShop(root);
    EXPECT_EQ(first.picturesBaked, 8);
    EXPECT_EQ(first.skeletonsBaked, 1);

    const BakeReport second = bakeShop(root);
    // pictures counts all there are, picturesBaked only those made in this run.
    EXPECT_EQ(second.pictures, 8);
    EXPECT_EQ(second.picturesBaked, 0);
    EXPECT_EQ(second.skeletonsBaked, 0);
    EXPECT_EQ(second.copiesMade, 0);

    // colours.svg is included by shapes.svg (one picture), one.svg (six, through shapes.svg too) and the rig's
    // sheet, but not by plain.svg.
    const fs::path colours = root / "art/common/colours.svg";
    std::string text = readText(colours);
    // A find that misses returns npos, which makes replace throw, so the edit cannot silently do
    // nothing.
    text.replace(text.find("#00aa00"), 7, "#00bb00");
    writeText(colours, text);
    const BakeReport third = bakeShop(root);
    EXPECT_EQ(third.picturesBaked, 7);
    EXPECT_EQ(third.skeletonsBaked, 1);
    EXPECT_EQ(readPng(root / "out/1x/wall.png").at(0, 0)[1], 0xbb);

    // A change inside one picture rebakes that picture alone.
    const fs::path one = root / "art/levels/one.svg";
    text = readText(one);
    text.replace(text.find("r=\"20\""), 6, "r=\"25\"");
    writeText(one, text);
    const BakeReport fourth = bakeShop(root);
    EXPECT_EQ(fourth.picturesBaked, 1);
    // The circle is centred at 30 in the 60 point picture: 30 - 25 = 5 for the edge and 2 * 25 =
    // 50 for the width.
    EXPECT_EQ(picturesOf(root)["ball.png"]["ink"], nlohmann::json::parse("[5, 5, 50, 50]"));

    // A picture taken out of its sheet leaves no file behind.
    text.replace(text.find("dot_{a,b}"), 9, "dot_{a,c}");
    // text still carries the radius edit, so the sheet differs from the last bake in the names
    // alone.
    writeText(one, text);
    bakeShop(root);
    EXPECT_FALSE(fs::exists(root / "out/1x/dot_b.png"));
    EXPECT_TRUE(fs::exists(root / "out/2x/dot_c.png"));
    EXPECT_FALSE(picturesOf(root).contains("dot_b.png"));
}

TEST(Bake, AFaultLeavesTheLastBakeAsItWas) {
    FixtureCopy shop("shop");
    const fs::path& root = shop.root();
    bakeShop(root);
    // Both texts are taken before the edits, to be compared byte for byte after the failed bake.
    const std::string list = readText(root / "out/pictures.json");
    const std::string square = readText(root / "out/1x/square.png");

    // One picture changes for the good, and another sheet is broken.
    const fs::path one = root / "art/levels/one.svg";
    std::string text = readText(one);
    text.replace(text.find("x=\"10\""), 6, "x=\"12\"");
    writeText(one, text);
    writeText(root / "art/levels/two.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\"><svg data-file=\"bad.png\" width=\"9\" height=\"9\">"
              "<use href=\"#nowhere\"/></svg></svg>");
    EXPECT_THROW(bakeShop(root), BakeError);
    EXPECT_EQ(readText(root / "out/pictures.json"), list);
    // The square's own change is valid, yet its new picture must not appear while another sheet
    // fails.
    EXPECT_EQ(readText(root / "out/1x/square.png"), square);
    EXPECT_FALSE(fs::exists(root / "out/1x/bad.png"));

    fs::remove(root / "art/levels/two.svg");
    // The failed bake must not have marked the square as done, or this run would find nothing to
    // make.
    EXPECT_EQ(bakeShop(root).picturesBaked, 1);
    EXPECT_EQ(picturesOf(root)["square.png"]["ink"], nlohmann::json::parse("[12, 20, 30, 40]"));
}

}  // namespace
}  // namespace bake
