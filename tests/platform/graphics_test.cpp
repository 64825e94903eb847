#include "platform/offscreen_graphics.h"
#include "platform/renderer_graphics.h"
#include "platform/window.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>

namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Image;

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kGreen{0, 255, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kWall{0xd3, 0xee, 0xe2, 255};
constexpr const char* kFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

Color pixel(const Image& image, int x, int y) {
    const auto* p = &image.rgba[static_cast<std::size_t>(y * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Within a step or two of rounding.
void expectNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 2);
    EXPECT_NEAR(actual.g, expected.g, 2);
    EXPECT_NEAR(actual.b, expected.b, 2);
    EXPECT_NEAR(actual.a, expected.a, 2);
}

// Red and green on top, blue and clear below.
Image quarters() {
    Image image{2, 2, {}};
    for (const Color c : {kRed, kGreen, kBlue, Color{0, 0, 0, 0}})
        image.rgba.insert(image.rgba.end(), {c.r, c.g, c.b, c.a});
    return image;
}

void drawQuad(engine::Graphics& graphics, engine::TextureId texture, engine::Rect pixels, Color color,
              engine::Blend blend = engine::Blend::normal) {
    const std::array<engine::Vertex, 4> corners{{
        {{pixels.x, pixels.y}, {0, 0}, color},
        {{pixels.right(), pixels.y}, {1, 0}, color},
        {{pixels.right(), pixels.top()}, {1, 1}, color},
        {{pixels.x, pixels.top()}, {0, 1}, color},
    }};
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    graphics.drawTriangles(texture, corners, indices, blend);
}

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// Each test runs on the device that draws in memory and, where there is a display, on a window's.
class GraphicsTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
#if defined(__SANITIZE_ADDRESS__)
            // The system's display and GL libraries keep memory to the end; the drawing code is checked for leaks
            // by the in-memory device.
            __lsan_disable();
            leaksIgnored_ = true;
#endif
            platform::Options options;
            options.width = kWidth;
            options.height = kHeight;
            auto opened = platform::Window::open(options, kFont);
            if (auto* problem = std::get_if<std::string>(&opened)) GTEST_SKIP() << *problem;
            window_ = std::move(std::get<std::unique_ptr<platform::Window>>(opened));
            graphics_ = &window_->graphics();
        } else {
            offscreen_ = platform::makeOffscreenGraphics(kWidth, kHeight, kFont);
            ASSERT_TRUE(offscreen_);
            graphics_ = offscreen_.get();
        }
        folder_ = fs::temp_directory_path() / ("graphics-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        fs::remove_all(folder_);
        window_.reset();
#if defined(__SANITIZE_ADDRESS__)
        if (leaksIgnored_) __lsan_enable();
#endif
    }

    bool leaksIgnored_ = false;
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<engine::Graphics> offscreen_;
    engine::Graphics* graphics_ = nullptr;
    fs::path folder_;
};

INSTANTIATE_TEST_SUITE_P(Devices, GraphicsTest, testing::Values(false, true),
                         [](const auto& device) { return device.param ? "Window" : "Offscreen"; });

TEST_P(GraphicsTest, DrawsATexturedQuadUprightAndReadsItBack) {
    EXPECT_EQ(graphics_->drawableSize(), (engine::Size{kWidth, kHeight}));
    const engine::TextureId texture = graphics_->createTexture(quarters());
    ASSERT_NE(texture, 0u);
    graphics_->setTarget(0);
    graphics_->clear(kWall);
    drawQuad(*graphics_, texture, {0, 0, kWidth, kHeight}, engine::kWhite);
    const Image screen = graphics_->readTarget(0);
    ASSERT_EQ(screen.width, kWidth);
    ASSERT_EQ(screen.height, kHeight);
    expectNear(pixel(screen, 2, 2), kRed);
    expectNear(pixel(screen, kWidth - 3, 2), kGreen);
    expectNear(pixel(screen, 2, kHeight - 3), kBlue);
    expectNear(pixel(screen, kWidth - 3, kHeight - 3), kWall);  // The clear quarter shows the wall.
}

TEST_P(GraphicsTest, VertexColourTintsAndFades) {
    graphics_->clear({0, 0, 0, 255});
    drawQuad(*graphics_, 0, {0, 0, 160, kHeight}, {255, 255, 255, 128});
    drawQuad(*graphics_, 0, {160, 0, 160, kHeight}, {200, 0, 0, 255});
    drawQuad(*graphics_, 0, {160, 0, 160, kHeight}, {0, 100, 0, 255}, engine::Blend::additive);
    const Image screen = graphics_->readTarget(0);
    expectNear(pixel(screen, 10, 10), {128, 128, 128, 255});
    expectNear(pixel(screen, 250, 10), {200, 100, 0, 255});
}

TEST_P(GraphicsTest, ATargetKeepsSoftEdgesWhenReadAndWhenDrawnAgain) {
    const engine::TextureId target = graphics_->createTarget(16, 16);
    ASSERT_NE(target, 0u);
    EXPECT_EQ(pixel(graphics_->readTarget(target), 3, 3), (Color{0, 0, 0, 0}));

    graphics_->setTarget(target);
    drawQuad(*graphics_, 0, {0, 0, 16, 8}, {255, 0, 0, 128});
    const Image drawn = graphics_->readTarget(target);
    expectNear(pixel(drawn, 3, 3), {255, 0, 0, 128});
    EXPECT_EQ(pixel(drawn, 3, 12).a, 0);

    graphics_->setTarget(0);
    graphics_->clear(engine::kWhite);
    drawQuad(*graphics_, target, {0, 0, kWidth, kHeight}, engine::kWhite);
    expectNear(pixel(graphics_->readTarget(0), 10, 20), {255, 127, 127, 255});
    expectNear(pixel(graphics_->readTarget(0), 10, kHeight - 20), engine::kWhite);
}

// A large picture is read a band of rows at a time: each band is those rows of the whole, upright, and the last one
// stops at the bottom.
TEST_P(GraphicsTest, ATargetIsReadABandOfRowsAtATime) {
    const engine::TextureId target = graphics_->createTarget(16, 16);
    ASSERT_NE(target, 0u);
    graphics_->setTarget(target);
    drawQuad(*graphics_, 0, {0, 0, 16, 8}, {255, 0, 0, 255});
    graphics_->setTarget(0);
    const Image whole = graphics_->readTarget(target);
    const struct { int first, rows, height; } bands[] = {{6, 4, 4}, {0, 1, 1}, {14, 10, 2}, {16, 3, 0}};
    for (const auto& band : bands) {
        const Image rows = graphics_->readRows(target, band.first, band.rows);
        if (band.height > 0) {
            EXPECT_EQ(rows.width, 16);
        }
        ASSERT_EQ(rows.height, band.height) << "from row " << band.first;
        for (int row = 0; row < band.height; ++row)
            EXPECT_EQ(pixel(rows, 3, row), pixel(whole, 3, band.first + row)) << "row " << band.first + row;
    }
    const Image across = graphics_->readRows(target, 6, 4);  // the last two red rows and two clear ones
    EXPECT_EQ(pixel(across, 3, 1), (Color{255, 0, 0, 255}));
    EXPECT_EQ(pixel(across, 3, 2).a, 0);
}

// OpenGL renderers keep a framebuffer for each size of target. One let go of must not stay on it: its memory would
// outlive it (a whole screen's worth after a photo).
TEST_P(GraphicsTest, ATargetLetGoOfLeavesTheFramebufferEmpty) {
    if (!SDL_GL_GetCurrentContext()) GTEST_SKIP() << "not drawn with OpenGL";
    const auto getInteger = reinterpret_cast<void(GLAPIENTRY*)(GLenum, GLint*)>(SDL_GL_GetProcAddress("glGetIntegerv"));
    const auto bind = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(SDL_GL_GetProcAddress("glBindFramebuffer"));
    const auto attachment = reinterpret_cast<PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVPROC>(
        SDL_GL_GetProcAddress("glGetFramebufferAttachmentParameteriv"));
    ASSERT_TRUE(getInteger && bind && attachment);

    const engine::TextureId target = graphics_->createTarget(kWidth, kHeight);
    graphics_->setTarget(target);
    drawQuad(*graphics_, 0, {0, 0, kWidth, kHeight}, kRed);
    GLint framebuffer = 0;
    getInteger(GL_FRAMEBUFFER_BINDING, &framebuffer);
    ASSERT_NE(framebuffer, 0);
    graphics_->setTarget(0);
    graphics_->destroyTexture(target);

    bind(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    GLint kind = -1;
    attachment(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &kind);
    bind(GL_FRAMEBUFFER, 0);
    EXPECT_EQ(kind, GL_NONE);

    // The next target of that size is drawn into as before.
    const engine::TextureId next = graphics_->createTarget(kWidth, kHeight);
    graphics_->setTarget(next);
    drawQuad(*graphics_, 0, {0, 0, kWidth, kHeight}, kGreen);
    graphics_->setTarget(0);
    expectNear(pixel(graphics_->readTarget(next), 5, 5), kGreen);
}

TEST_P(GraphicsTest, PngRoundTripWithAndWithoutAlpha) {
    const Image picture = quarters();
    const std::string withAlpha = (folder_ / "with.png").string();
    const std::string without = (folder_ / "without.png").string();
    ASSERT_TRUE(graphics_->writePng(picture, withAlpha, true));
    ASSERT_TRUE(graphics_->writePng(picture, without, false));

    const auto back = graphics_->readPng(withAlpha);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 2);
    EXPECT_EQ(back->rgba, picture.rgba);

    // Byte 25 of a PNG is the colour type of its header: 6 with alpha, 2 without.
    const auto colourType = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::array<char, 26> head{};
        in.read(head.data(), head.size());
        return static_cast<int>(head[25]);
    };
    EXPECT_EQ(colourType(withAlpha), 6);
    EXPECT_EQ(colourType(without), 2);
    const auto opaque = graphics_->readPng(without);
    ASSERT_TRUE(opaque);
    EXPECT_EQ(pixel(*opaque, 1, 0), kGreen);
    EXPECT_EQ(pixel(*opaque, 1, 1).a, 255);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2) << "nothing left beside";
}

// The photo is written on a thread of its own, and the shared screenshot on the game's thread goes to the same file:
// two writings at once once shared one half-written file beside it.
TEST_P(GraphicsTest, TwoThreadsWritingOneFileAtOnceLeaveOneWholePicture) {
    Image big{400, 300, {}};
    big.rgba.resize(static_cast<std::size_t>(big.width) * big.height * 4);
    for (std::size_t i = 0; i < big.rgba.size(); ++i) big.rgba[i] = static_cast<std::uint8_t>(i * 7919 % 251);
    const std::string file = (folder_ / "Image_Save.png").string();
    for (int round = 0; round < 10; ++round) {
        bool first = false;
        bool second = false;
        std::thread other([&] { first = graphics_->writePng(big, file, false); });
        second = graphics_->writePng(big, file, false);
        other.join();
        EXPECT_TRUE(first && second) << round;
        const auto back = graphics_->readPng(file);
        ASSERT_TRUE(back) << round;
        EXPECT_EQ(back->width, 400) << round;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1) << "nothing left beside";
}

TEST_P(GraphicsTest, WhatIsNotAPngIsNothing) {
    std::ofstream(folder_ / "fake.png") << "GIF89a not really";
    EXPECT_FALSE(graphics_->readPng((folder_ / "fake.png").string()));
    EXPECT_FALSE(graphics_->readPng((folder_ / "missing.png").string()));
    EXPECT_FALSE(graphics_->writePng(quarters(), (folder_ / "no" / "such" / "folder.png").string(), true));
    EXPECT_FALSE(graphics_->writePng(Image{}, (folder_ / "empty.png").string(), true));
}

TEST_P(GraphicsTest, TextIsWhiteInTheGamesFont) {
    const auto text = graphics_->renderText("Grocery", 32);
    ASSERT_TRUE(text);
    EXPECT_GT(text->width, text->height);
    EXPECT_GE(text->height, 32);
    int inked = 0;
    for (int y = 0; y < text->height; ++y) {
        for (int x = 0; x < text->width; ++x) {
            const Color c = pixel(*text, x, y);
            if (c.a == 0) continue;
            ++inked;
            EXPECT_EQ(c.r + c.g + c.b, 3 * 255) << x << "," << y;
        }
    }
    EXPECT_GT(inked, 100);

    const auto noFont = platform::makeOffscreenGraphics(8, 8, (folder_ / "none.ttf").string());
    EXPECT_FALSE(noFont->renderText("Grocery", 32));
}

TEST_P(GraphicsTest, BadDrawsAreRefused) {
    graphics_->clear(kWall);
    const std::array<engine::Vertex, 3> corners{
        {{{0, 0}, {}, kRed}, {{kWidth, 0}, {}, kRed}, {{0, kHeight}, {}, kRed}}};
    const std::array<int, 3> outside{0, 1, 3};
    graphics_->drawTriangles(0, corners, outside, engine::Blend::normal);
    graphics_->drawTriangles(12345, {}, {}, engine::Blend::normal);
    graphics_->destroyTexture(12345);
    EXPECT_EQ(pixel(graphics_->readTarget(0), 1, 1), kWall);
    EXPECT_EQ(graphics_->createTexture(Image{}), 0u);
    EXPECT_EQ(graphics_->createTarget(0, 10), 0u);
}

// Only a driver that draws on the processor is waited for after each frame: on a graphics card that would stall both.
TEST(OpenGlDriverTest, SoftwareDriversAreToldFromGraphicsCardsByName) {
    for (const char* software : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Gallium 0.4 on llvmpipe",
                                 "Software Rasterizer", "Mesa DRI swrast", "SWR (LLVM 11.0.1, 256 bits)", "GDI Generic",
                                 "Apple Software Renderer", "D3D12 (Microsoft Basic Render Driver)"})
        EXPECT_TRUE(platform::isSoftwareOpenGl(software)) << software;
    for (const char* card : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)",
                             "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15)", "NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2",
                             "Apple M1", "SVGA3D; build: RELEASE; LLVM;", "virgl (Mesa Intel(R) Xe Graphics)", ""})
        EXPECT_FALSE(platform::isSoftwareOpenGl(card)) << card;
}

// SDL's own software renderer, the window's last resort, at a screen's size: its faults show on large triangles.
class SoftwareGraphicsTest : public testing::Test {
protected:
    static constexpr int kScreenWidth = 1280;
    static constexpr int kScreenHeight = 768;

    void SetUp() override {
        graphics_ = platform::makeSoftwareGraphics(kScreenWidth, kScreenHeight, kFont);
        ASSERT_TRUE(graphics_);
    }

    std::unique_ptr<engine::Graphics> graphics_;
};

TEST_F(SoftwareGraphicsTest, APictureAsLargeAsTheScreenLandsWhereEachOfItsPixelsBelongs) {
    // The town map's background: a little wider than the screen, its column in red and green, its row in blue.
    constexpr int kPictureWidth = 1331;
    Image picture{kPictureWidth, kScreenHeight, {}};
    picture.rgba.reserve(static_cast<std::size_t>(kPictureWidth) * kScreenHeight * 4);
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x)
            picture.rgba.insert(picture.rgba.end(),
                                {static_cast<std::uint8_t>(x % 256), static_cast<std::uint8_t>(x / 256),
                                 static_cast<std::uint8_t>(y % 256), 255});
    }
    const engine::TextureId texture = graphics_->createTexture(picture);
    ASSERT_NE(texture, 0u);
    constexpr float kOverhang = (kPictureWidth - kScreenWidth) / 2.f;
    graphics_->clear({0, 0, 0, 255});
    // Corners in the order a sprite gives them: from the bottom left, anticlockwise on the screen.
    const std::array<engine::Vertex, 4> corners{{
        {{-kOverhang, kScreenHeight}, {0, 1}, engine::kWhite},
        {{kScreenWidth + kOverhang, kScreenHeight}, {1, 1}, engine::kWhite},
        {{kScreenWidth + kOverhang, 0}, {1, 0}, engine::kWhite},
        {{-kOverhang, 0}, {0, 0}, engine::kWhite},
    }};
    const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    graphics_->drawTriangles(texture, corners, indices, engine::Blend::normal);
    const Image screen = graphics_->readTarget(0);
    int worstColumn = 0;
    int worstRow = 0;
    for (int y = 1; y < kScreenHeight - 1; y += 7) {
        for (int x = 1; x < kScreenWidth - 1; x += 5) {
            const Color shown = pixel(screen, x, y);
            worstColumn = std::max(worstColumn, std::abs(shown.r + 256 * shown.g - (x + static_cast<int>(kOverhang))));
            if (y % 256 > 1 && y % 256 < 254) worstRow = std::max(worstRow, std::abs(shown.b - y % 256));
        }
    }
    // Within two pixels: the renderer rounds the part of the picture that each piece shows.
    EXPECT_LE(worstColumn, 2);
    EXPECT_LE(worstRow, 2);
}

TEST_F(SoftwareGraphicsTest, AHalfClearVeilIsEvenEverywhereItCovers) {
    // The photo's backdrop over the screen, and a tilted veil larger than it: cut into pieces, no edge between them
    // may be drawn twice or left out.
    constexpr Color kVeil{255, 255, 255, 128};
    const std::array<engine::Vertex, 3> tilted{{{{-300, 40}, {}, kVeil},
                                                {{kScreenWidth + 400.5f, -350}, {}, kVeil},
                                                {{300.25f, kScreenHeight + 500}, {}, kVeil}}};
    // How far the centre of a pixel lies inside the tilted veil's edge from `a` to `b`, in pixels.
    const auto inside = [](engine::Vec2 a, engine::Vec2 b, float x, float y) {
        return ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) / std::hypot(b.x - a.x, b.y - a.y);
    };
    const engine::Vec2 middle{(tilted[0].position.x + tilted[1].position.x + tilted[2].position.x) / 3,
                              (tilted[0].position.y + tilted[1].position.y + tilted[2].position.y) / 3};
    const float winding = inside(tilted[0].position, tilted[1].position, middle.x, middle.y) > 0 ? 1.f : -1.f;
    for (const bool screenWide : {true, false}) {
        graphics_->clear({0, 0, 0, 255});
        // Corners very far away, or at no place at all, take no time to draw.
        constexpr float kFar = 1e30f;
        for (const float away : {kFar, std::numeric_limits<float>::infinity()}) {
            const std::array<engine::Vertex, 3> astray{
                {{{-away, 10}, {}, kVeil}, {{away, 20}, {}, kVeil}, {{10, away}, {}, kVeil}}};
            const std::array<int, 3> corners{0, 1, 2};
            graphics_->drawTriangles(0, astray, corners, engine::Blend::normal);
            graphics_->clear({0, 0, 0, 255});
        }
        if (screenWide) {
            drawQuad(*graphics_, 0, {0, 0, kScreenWidth, kScreenHeight}, kVeil);
        } else {
            const std::array<int, 3> corners{0, 1, 2};
            graphics_->drawTriangles(0, tilted, corners, engine::Blend::normal);
        }
        const Image screen = graphics_->readTarget(0);
        int wrong = 0;
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) {
                int expected = 128;
                if (!screenWide) {
                    float nearest = std::numeric_limits<float>::max();
                    for (int edge = 0; edge < 3; ++edge)
                        nearest = std::min(
                            nearest, winding * inside(tilted[edge].position, tilted[(edge + 1) % 3].position,
                                                      static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
                    if (std::abs(nearest) < 1) continue;  // on the veil's own edge
                    if (nearest < 0) expected = 0;
                }
                if (std::abs(pixel(screen, x, y).r - expected) > 2) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << (screenWide ? "over the screen" : "tilted");
    }
}

}  // namespace
