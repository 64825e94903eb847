// The artist's strips: frames at the right moments, laid out as many as promised, with the skeleton drawn in them.
#include "strips/strips.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/offscreen_graphics.h"

namespace {

using engine::Color;
using engine::Image;

Color pixel(const Image& image, int x, int y) {
    const auto* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

/// A frame of a sheet: where it is, in pixels from the upper left.
struct Cell {
    int x, y, width, height;
};

/// The frames of a sheet's first row of frames: runs of backdrop along the first line that has any.
std::vector<Cell> cells(const Image& sheet) {
    std::vector<Cell> found;
    for (int y = 0; y < sheet.height && found.empty(); ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            if (pixel(sheet, x, y) != strips::kCell) continue;
            const int left = x;
            while (x < sheet.width && pixel(sheet, x, y) == strips::kCell) ++x;
            int bottom = y;
            while (bottom < sheet.height && pixel(sheet, left, bottom) != Color{255, 255, 255, 255}) ++bottom;
            found.push_back({left, y, x - left, bottom - y});
        }
    }
    return found;
}

/// The highest line of the cell with the skeleton's paint on it, from the cell's top.
int topOfInk(const Image& sheet, const Cell& cell) {
    for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x) {
            const Color c = pixel(sheet, cell.x + x, cell.y + y);
            if (c != strips::kCell && c != strips::kGround) return y;
        }
    return cell.height;
}

bool sameFrame(const Image& sheet, const Cell& a, const Cell& b) {
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (pixel(sheet, a.x + x, a.y + y) != pixel(sheet, b.x + x, b.y + y)) return false;
    return true;
}

class StripsTest : public testing::Test {
protected:
    StripsTest() {
        files.addSearchPath(std::string(std::getenv("GROCERY_TEST_DATA")) + "/animated");
        graphics = platform::makeSoftwareGraphics(64, 64, std::string(GROCERY_RESOURCES) + "/fonts/Quicksand-Bold.ttf");
    }

    /// Frames 120 pixels tall: small enough to be quick, large enough to tell poses apart.
    strips::Drawer drawer() { return strips::Drawer(*graphics, files, {.frameHeight = 120}); }

    engine::Files files;
    std::unique_ptr<engine::Graphics> graphics;
};

TEST(FrameTimes, RunFromTheStartToTheEndEvenly) {
    struct Case {
        float duration;
        int count;
        std::vector<float> times;
    };
    const Case cases[] = {
        {1.4f, 8, {0, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f}},
        {0.3f, 4, {0, 0.1f, 0.2f, 0.3f}},
        {2, 1, {0}},
        {0, 3, {0, 0, 0}},
    };
    for (const Case& each : cases) {
        const std::vector<float> times = strips::frameTimes(each.duration, each.count);
        ASSERT_EQ(times.size(), each.times.size()) << each.duration;
        for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], each.times[i], 1e-5) << each.duration;
        EXPECT_EQ(times.back(), each.times.back()) << "the last frame is the very end";
    }
}

TEST_F(StripsTest, AStripIsEightFramesOfTheMoveAtTheirMoments) {
    ASSERT_TRUE(graphics);
    // The body rises 40 units by 1 s and is back down at 2 s.
    const Image sheet = drawer().strip("cat", "Hop");
    const std::vector<Cell> frames = cells(sheet);
    ASSERT_EQ(frames.size(), 8u);
    for (const Cell& frame : frames) {
        EXPECT_EQ(frame.width, frames[0].width);
        EXPECT_NEAR(frame.height, 120, 1);
        EXPECT_LT(topOfInk(sheet, frame), frame.height) << "the cat is drawn in every frame";
    }
    const auto lift = [&](int i) { return topOfInk(sheet, frames[0]) - topOfInk(sheet, frames[i]); };
    EXPECT_TRUE(sameFrame(sheet, frames[0], frames[7])) << "the hop ends where it starts";
    EXPECT_GT(lift(1), 0);
    EXPECT_GT(lift(3), lift(1));
    EXPECT_NEAR(lift(3), lift(4), 2) << "0.86 s and 1.14 s, either side of the top";
}

TEST_F(StripsTest, TheFirstFrameIsTheMovesOwnPoseNotABlendFromTheSetup) {
    ASSERT_TRUE(graphics);
    // The arm points down from the very start; the setup holds it up.
    const Image sheet = drawer().strip("cat", "Point");
    const std::vector<Cell> frames = cells(sheet);
    ASSERT_EQ(frames.size(), 8u);
    for (int i = 1; i < 8; ++i) EXPECT_TRUE(sameFrame(sheet, frames[0], frames[i])) << "frame " << i;
}

TEST_F(StripsTest, FramesLaidOverAreOneFrameTwiceAsTallAndTheIndexHasARowAMove) {
    ASSERT_TRUE(graphics);
    strips::Drawer sheets = drawer();
    const Image over = sheets.laidOver("cat", "Wave");
    const std::vector<Cell> frame = cells(over);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_NEAR(frame[0].height, 240, 2);
    EXPECT_LT(topOfInk(over, frame[0]), frame[0].height);

    const Image index = sheets.index("cat");
    const std::vector<Cell> first = cells(index);
    ASSERT_EQ(first.size(), 9u) << "a row is the strip's frames and the frames laid over";
    int rows = 0;
    for (int y = first[0].y; y < index.height; ++y)
        if (pixel(index, first[0].x, y) == strips::kCell &&
            pixel(index, first[0].x, y - 1) == Color{255, 255, 255, 255})
            ++rows;
    EXPECT_EQ(rows, static_cast<int>(sheets.animations("cat").size()));
    EXPECT_EQ(sheets.animations("cat").size(), 7u);
}

TEST_F(StripsTest, AMissingSkeletonOrMoveIsNamed) {
    ASSERT_TRUE(graphics);
    strips::Drawer drawer(*graphics, files);
    EXPECT_THROW(drawer.strip("cat", "Cartwheel"), std::exception);
    EXPECT_THROW(drawer.strip("dog", "Hop"), std::exception);
    EXPECT_EQ(strips::Drawer::skeletons(files), std::vector<std::string>{"cat"});
}

}  // namespace
