/*
 * Checks the way of a picture from file to screen: the index and the PNG give a texture, the cache
 * shares it and lets it go, and sprites, bars, labels and render textures draw it. The Stage
 * fixture supplies a folder of pictures, a recording graphics device and a Director with its
 * scenes. Loading many pictures at once is measured by a device that counts reads, threads and
 * waiting images. Most expected numbers follow from the sizes in the index and a screen 768 points
 * high.
 */
#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/asset_error.h"
#include "engine/scene/label.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/sprite.h"
#include "engine/stage.h"

namespace engine {
namespace {

class Pictures : public testing::Stage {
protected:
    TextureCache& cache() { return director().textures(); }
    // Turns a failed load into its message, so a test can look for the file name in it. Errors of
    // other types pass through and fail the test.
    std::string errorOf(const std::string& file) {
        try {
            cache().load(file);
        } catch (const AssetError& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(Pictures, SizeAndInkComeFromTheIndexAndPixelsFromTheDensity) {
    const TexturePtr box = cache().load("box.png");
    EXPECT_EQ(box->size, (Size{100, 50}));
    EXPECT_EQ(box->ink, (Rect{10, 5, 80, 40}));
    // The file holds only the ink: 80 points wide is 80 pixels at density 1 and 160 at density 2.
    EXPECT_EQ(box->pixelWidth, 80);
    EXPECT_EQ(cache().load("box.png"), box);

    // Cached textures keep the pixels they were loaded with, so the cache is emptied to have
    // box.png read again at the new density.
    cache().removeAll();
    cache().setDensity(2);
    EXPECT_EQ(cache().load("box.png")->pixelWidth, 160);
    EXPECT_EQ(cache().load("ball.png")->pixelWidth, 40);  // No dense file: the other one serves.
}

TEST_F(Pictures, AnUnlistedPageIsItsPixelsAtItsOwnDensity) {
    testing::writePngHeader(folder_ / "2x/page.png", 64, 32);
    cache().setDensity(1);
    const TexturePtr page = cache().load("page.png");  // Only the dense page exists.
    // 64 by 32 pixels from the 2x folder are 32 by 16 points, even though the cache asks for
    // density 1. With no index entry the ink is the whole page.
    EXPECT_EQ(page->size, (Size{32, 16}));
    EXPECT_EQ(page->ink, (Rect{0, 0, 32, 16}));
}

TEST_F(Pictures, MissingOrMalformedPicturesNameTheFile) {
    EXPECT_NE(errorOf("nowhere.png").find("nowhere.png"), std::string::npos);
    EXPECT_NE(errorOf("lost.png").find("lost.png"), std::string::npos);  // Listed, but no file.
    std::ofstream(folder_ / "1x/ball.png") << "not a picture";
    // The file has just been spoiled; emptying the cache makes sure that it is read and not served
    // from memory.
    cache().removeAll();
    EXPECT_NE(errorOf("ball.png").find("ball.png"), std::string::npos);

    // A Director of its own reads the index written below, where the size has one number instead
    // of two.
    Director other(graphics_);
    std::ofstream(folder_ / "pictures.json") << R"({"box.png": {"size": [1]}})";
    other.files().addSearchPath(folder_.string());
    try {
        other.textures().load("box.png");
        FAIL() << "a broken index was taken";
    } catch (const AssetError& error) {
        EXPECT_NE(std::string(error.what()).find("pictures.json"), std::string::npos);
    }
}

/// Counts what it reads and on which thread, and how many decoded pictures wait for the device at once.
class CountingGraphics : public NullGraphics {
public:
    std::optional<Image> readPng(const std::string& path) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // Long enough for the readers to overlap.
        auto image = NullGraphics::readPng(path);
        // Taken only after the sleep and the decoding, so the lock does not force the readers to
        // work one after another.
        const std::lock_guard lock(mutex_);
        ++reads[std::filesystem::path(path).filename().string()];
        if (std::this_thread::get_id() != main_) readElsewhere = true;
        // Counted only when decoding worked, since a failed picture never reaches createTexture
        // and would stay in the count for good.
        if (image) mostWaiting = std::max(mostWaiting, ++waiting_);
        return image;
    }
    TextureId createTexture(const Image& image) override {
        if (std::this_thread::get_id() != main_) madeElsewhere = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(3));  // Slower than the readers together.
        {
            const std::lock_guard lock(mutex_);
            // A picture counts as waiting until the device has finished its sleep, so mostWaiting
            // shows how far readers can run ahead of a slow device.
            --waiting_;
        }
        return NullGraphics::createTexture(image);
    }

    std::map<std::string, int> reads;
    bool readElsewhere = false;
    bool madeElsewhere = false;
    int mostWaiting = 0;

private:
    std::mutex mutex_;
    // The thread that builds the object stands for the device's thread, so it must be built on the
    // one that calls loadAll().
    std::thread::id main_ = std::this_thread::get_id();
    int waiting_ = 0;
};

TEST_F(Pictures, LoadingManyAtOnceReadsEachFileOnceAndReportsTheMissing) {
    CountingGraphics counting;
    TextureCache many(counting, director().files());
    // Loaded beforehand, so loadAll() must keep this very texture instead of making a second one.
    const TexturePtr early = many.load("tall.png");
    std::ofstream(folder_ / "1x/wide.png") << "not a picture";
    testing::writePngHeader(folder_ / "1x/page.png", 64, 32);  // An atlas page, not in the index.
    const std::vector<std::string> names{"box.png",  "ball.png", "box.png",  "nowhere.png",
                                         "tall.png", "lost.png", "wide.png", "page.png"};

    std::vector<std::string> failed = many.loadAll(names);
    std::sort(failed.begin(), failed.end());
    // The failures arrive in no promised order, hence the sort.
    EXPECT_EQ(failed, (std::vector<std::string>{"lost.png", "nowhere.png", "wide.png"}));
    // box.png is asked for twice but read once. lost.png and nowhere.png are missing here because
    // no file was found to read, while wide.png was read and could not be decoded.
    EXPECT_EQ(counting.reads, (std::map<std::string, int>{
                                  {"box.png", 1}, {"ball.png", 1}, {"tall.png", 1}, {"wide.png", 1}, {"page.png", 1}}));
    EXPECT_EQ(many.load("tall.png"), early);
    const TexturePtr box = many.load("box.png");
    EXPECT_EQ(box->size, (Size{100, 50}));
    EXPECT_EQ(box->pixelWidth, 80);
    EXPECT_EQ(many.load("page.png")->size, (Size{64, 32}));
    EXPECT_FALSE(many.isLoaded("wide.png"));
    // Box, ball, tall and page; the failed pictures leave no texture behind.
    EXPECT_EQ(counting.texturesAlive, 4);
    EXPECT_EQ(counting.reads.at("box.png"), 1);  // The later loads took what was loaded.

    EXPECT_EQ(many.loadAll(names).size(), 3u);  // Nothing new: only the failures are tried again.
    EXPECT_EQ(counting.reads.at("ball.png"), 1);
}

TEST_F(Pictures, LoadingManyAtOnceDecodesBesideTheDeviceAndHoldsFewPicturesAtATime) {
    CountingGraphics counting;
    TextureCache many(counting, director().files());
    std::vector<std::string> names;
    for (int i = 0; i < 24; ++i) {
        names.push_back("page" + std::to_string(i) + ".png");
        // Each page has its own width, from 8 to 31, so a picture filed under another's name would
        // show.
        testing::writePngHeader(folder_ / "1x" / names.back(), 8 + i, 8);
    }
    EXPECT_TRUE(many.loadAll(names).empty());
    for (int i = 0; i < 24; ++i) EXPECT_EQ(many.load(names[static_cast<std::size_t>(i)])->pixelWidth, 8 + i);
    EXPECT_EQ(counting.reads.size(), 24u);
    EXPECT_TRUE(counting.readElsewhere);
    EXPECT_FALSE(counting.madeElsewhere);  // The device is only ever spoken to from here.
    // Reading takes 2 ms and making a texture 3 ms, so several readers would pile up decoded
    // images if nothing held them back.
    EXPECT_LE(counting.mostWaiting, 4);
}

TEST_F(Pictures, TexturesInUseSurviveAPurge) {
    auto held = Sprite::create("ball.png");
    // The returned pointer is dropped at once, so only the cache owns this texture and the purge
    // may take it.
    cache().load("box.png");
    const int alive = graphics_.texturesAlive;
    cache().removeUnused();
    EXPECT_EQ(graphics_.texturesAlive, alive - 1);
    EXPECT_TRUE(cache().isLoaded("ball.png"));
    cache().removeAll();
    // The cache forgets ball.png, but the sprite still owns it. The texture dies only when held is
    // reset, which makes two fewer than at the start.
    EXPECT_EQ(graphics_.texturesAlive, alive - 1);
    held.reset();
    EXPECT_EQ(graphics_.texturesAlive, alive - 2);
}

TEST_F(Pictures, ALeavingSceneTakesThePicturesOnlyItUsedOverTheNextFrames) {
    Scene& first = show();
    first.add(Sprite::create("box.png"));
    first.add(Sprite::create("ball.png"));
    first.add(Sprite::create("tall.png"));
    Scene& second = show();  // Replaces the first, which leaves at the end of the frame.
    second.add(Sprite::create("ball.png"));
    frames(5);
    EXPECT_FALSE(cache().isLoaded("box.png"));
    EXPECT_FALSE(cache().isLoaded("tall.png"));
    EXPECT_TRUE(cache().isLoaded("ball.png"));  // Still shown by the scene that came.
    cache().load("wide.png");                   // Loaded afterwards and not yet shown: kept until a scene leaves.
    frames(5);
    EXPECT_TRUE(cache().isLoaded("wide.png"));
}

TEST_F(Pictures, SpriteDrawsItsInkInsideItsBoxAndASwapKeepsTheSize) {
    Scene& scene = show();
    Sprite& box = *scene.add(Sprite::create("box.png"));
    box.setAnchor({0, 0});
    box.setScale(2);
    EXPECT_EQ(box.boundingBox(), (Rect{0, 0, 200, 100}));
    // Scaled by 2, the ink at 10, 5 sized 80 by 40 becomes 20, 10 sized 160 by 80, inside a box of
    // 200 by 100.
    EXPECT_EQ(box.drawnBox(), (Rect{20, 10, 160, 80}));
    director().draw();
    ASSERT_EQ(graphics_.lastVertices.size(), 4u);
    EXPECT_EQ(graphics_.lastVertices[0].position, (Vec2{20, 768 - 10}));   // Ink's lower left, y down.
    EXPECT_EQ(graphics_.lastVertices[2].position, (Vec2{180, 768 - 90}));  // Ink's upper right.
    EXPECT_EQ(graphics_.lastVertices[0].uv, (Vec2{0, 1}));

    box.setFlippedX(true);
    director().draw();
    // The ink has a margin of 10 on both sides, so mirroring covers the same area and only the
    // corners trade places: vertex 0 moves from x 20 to x 180.
    EXPECT_EQ(graphics_.lastVertices[0].position, (Vec2{180, 768 - 10}));  // The ink's left edge, mirrored.
    EXPECT_EQ(box.boundingBox(), (Rect{0, 0, 200, 100}));
    box.setFlippedX(false);

    box.setTexture("tall.png");
    // tall.png brings other measures, but the sprite keeps the size it was created with, so a swap
    // does not disturb a layout.
    EXPECT_EQ(box.contentSize(), (Size{100, 50}));
}

TEST_F(Pictures, ASpritePaintsWhereItsPixelsShowMirroredWithIt) {
    // Eight by four pixels on one point each: the left half paint, the right half clear.
    Image image{8, 4, {}};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x)
            image.rgba.insert(image.rgba.end(), {200, 0, 0, x < 4 ? std::uint8_t{255} : std::uint8_t{0}});
    }
    Scene& scene = show();
    Sprite& half =
        *scene.add(std::make_unique<Sprite>(makeTexture(graphics_, image, {0, "half", {8, 4}, {0, 0, 8, 4}})));
    half.setAnchor({0, 0});
    half.setPosition({100, 100});
    half.setScale(10);
    // Ten points on screen are one pixel: 115 falls in column 1, which is paint, and 165 in column
    // 6, which is clear. Flipping swaps the two answers, so the test reads the mirrored pixel.
    EXPECT_TRUE(half.paintsAt({115, 120}));
    EXPECT_FALSE(half.paintsAt({165, 120}));
    EXPECT_FALSE(half.paintsAt({15, 120})) << "outside the picture";
    half.setFlippedX(true);
    EXPECT_FALSE(half.paintsAt({115, 120}));
    EXPECT_TRUE(half.paintsAt({165, 120}));
}

TEST_F(Pictures, OneDrawCallForManySpritesOfOnePicture) {
    Scene& scene = show();
    for (int i = 0; i < 50; ++i) scene.add(Sprite::create("ball.png"))->setPosition({i * 10.0f, 100});
    // Fully transparent, so it must add nothing: the 50 visible sprites alone make 100 triangles.
    scene.add(Sprite::create("ball.png"))->setOpacity(0);
    director().draw();
    EXPECT_EQ(graphics_.drawCalls, 1);
    EXPECT_EQ(graphics_.triangles, 100);
}

TEST_F(Pictures, BarShowsItsShareGrowingFromTheMidpoint) {
    struct Case {
        Vec2 midpoint;
        Vec2 rate;
        float percent;
        Rect shown;
    };
    ProgressTimer bar(cache().load("wide.png"));
    // The expected parts are fractions of the picture. The share is centred on the midpoint and
    // then pushed back inside: 40 percent around 0.9 would run from 0.7 to 1.1, so it starts at
    // 0.6. An axis with rate 0 is shown whole, and 250 percent counts as 100.
    for (const Case c :
         {Case{{0, 0.5f}, {1, 0}, 25, {0, 0, 0.25f, 1}}, Case{{1, 0.5f}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},
          Case{{0.5f, 0.5f}, {1, 0}, 50, {0.25f, 0, 0.5f, 1}}, Case{{0.5f, 0}, {0, 1}, 40, {0, 0, 1, 0.4f}},
          Case{{0.9f, 0.5f}, {1, 0}, 40, {0.6f, 0, 0.4f, 1}}, Case{{0, 0}, {1, 1}, 250, {0, 0, 1, 1}}}) {
        bar.setMidpoint(c.midpoint);
        bar.setBarChangeRate(c.rate);
        bar.setPercentage(c.percent);
        const Rect shown = bar.shownPart();
        EXPECT_NEAR(shown.x, c.shown.x, 1e-5);
        EXPECT_NEAR(shown.y, c.shown.y, 1e-5);
        EXPECT_NEAR(shown.width, c.shown.width, 1e-5);
        EXPECT_NEAR(shown.height, c.shown.height, 1e-5);
    }
    // This reads the last case, whose 250 was cut to 100 when it was set.
    EXPECT_EQ(bar.percentage(), 100);
}

TEST_F(Pictures, RenderTextureSavesWithoutAlphaAndReportsFailure) {
    Scene& scene = show();
    scene.add(Sprite::create("ball.png"))->setPosition({100, 100});
    RenderTexture shot(1024, 768);
    shot.render(scene);
    EXPECT_EQ(graphics_.drawCalls, 1);
    const Image image = shot.image();
    EXPECT_EQ(image.width, 1024);
    EXPECT_EQ(image.height, 768);
    EXPECT_TRUE(shot.saveToFile("/tmp/shot.png"));
    EXPECT_EQ(graphics_.lastWrittenPath, "/tmp/shot.png");
    EXPECT_FALSE(graphics_.lastWrittenWithAlpha);
    // The device now refuses to write, and saveToFile() must pass that on as its result.
    graphics_.writesSucceed = false;
    EXPECT_FALSE(shot.saveToFile("/tmp/shot.png"));
}

TEST_F(Pictures, LabelFitsItsTextOrAlignsInsideItsDimensions) {
    Label label("Level 12", "Arial Rounded MT Bold", 50);
    // Eight letters at 25 points each make 200.
    EXPECT_EQ(label.contentSize(), (Size{200, 50}));  // The device measures 0.5 of the size a letter.
    label.setText("Level 3\nagain");
    // The longest line, of seven letters, sets the width of 175, and two lines of 50 set the
    // height.
    EXPECT_EQ(label.contentSize(), (Size{175, 100}));
    Label boxed("ab", "", 20, {300, 40}, TextAlign::right);
    EXPECT_EQ(boxed.contentSize(), (Size{300, 40}));
    Scene& scene = show();
    Label& shown = *scene.add(std::make_unique<Label>("ab", "", 20, Size{300, 40}, TextAlign::right));
    shown.setAnchor({0, 0});
    shown.setColor({0, 0, 0});
    director().draw();
    ASSERT_EQ(graphics_.lastVertices.size(), 4u);
    // The text is 20 points wide, so aligned right it ends at 300, the edge of the dimensions;
    // aligned left it would end at 20.
    EXPECT_EQ(graphics_.lastVertices[1].position.x, 300);
    EXPECT_EQ(graphics_.lastVertices[1].color, (Color{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
