/*
 * Checks the scene node that wraps a skeleton: its bounding box, what it draws, how it advances
 * with the running scene, and how it loads its files. The fixture builds nodes from the cat's test
 * files with a null graphics device, and a RecordingCanvas shows what a visit would draw. Time
 * reaches the node through the shared Ticker once it is in a scene that has been entered.
 */
#include "engine/skeleton/skeleton_node.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/asset_error.h"
#include "engine/core/files.h"
#include "engine/render/null_graphics.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"
#include "engine/scene/ticker.h"
#include "recording_canvas.h"

namespace engine {
namespace {

class SkeletonNodeTest : public testing::Test {
protected:
    SkeletonNodeTest() { files.addSearchPath(std::string(std::getenv("GROCERY_TEST_DATA")) + "/animated"); }

    std::unique_ptr<SkeletonNode> cat() { return SkeletonNode::load(files, textures, "cat.json", "cat.atlas"); }

    // The order matters: the texture cache is built from the two members above it and is destroyed
    // before them.
    NullGraphics graphics;
    Files files;
    TextureCache textures{graphics, files};
};

TEST_F(SkeletonNodeTest, BoxIsThatOfTheDrawnPartsInTheParentsSpace) {
    const auto node = cat();
    EXPECT_EQ(node->contentSize(), (Size{0, 0}));
    node->setPosition({100, 50});
    node->setScale(0.5f);
    // The setup pose covers x -30 to 30 and y 0 to 170. Halved and moved to (100, 50), it starts
    // at x 85 and y 50 and measures 30 by 85.
    EXPECT_EQ(node->boundingBox(), (Rect{85, 50, 30, 85}));
    node->setRotation(90);  // Clockwise: the cat lies along +x.
    const Rect turned = node->boundingBox();
    EXPECT_NEAR(turned.x, 100, 1e-3);
    EXPECT_NEAR(turned.right(), 185, 1e-3);
    // The halved width of 30 now lies across y, centred on 50, so it starts at 35.
    EXPECT_NEAR(turned.y, 35, 1e-3);
    node->setScale(0);
    EXPECT_FALSE(node->boundingBox().contains({100, 50}));
}

TEST_F(SkeletonNodeTest, DrawsEachShownPartWithItsAlphaFromThePage) {
    auto node = cat();
    node->setPosition({10, 20});
    RecordingCanvas canvas;
    node->visit(canvas, {});
    ASSERT_EQ(canvas.images.size(), 3u);
    EXPECT_EQ(canvas.images[0].source, (Rect{0, 0, 0.5f, 0.5f}));  // The body, at the back.
    EXPECT_EQ(canvas.images[0].local, (Rect{-30, -100, 60, 100}));
    // The body's bone sits 100 above the node's origin, which adds to the node's y of 20.
    EXPECT_EQ(canvas.images[0].toDesign({0, 0}), (Vec2{10, 120}));
    EXPECT_EQ(canvas.images[2].color.a, 204);  // The hand's setup alpha, 0.8.

    EXPECT_TRUE(node->setSlotAlpha("eyes", 0));
    EXPECT_FALSE(node->setSlotAlpha("tail", 0));
    node->setOpacity(128);
    // The canvas appends, so the first visit's images must go before the second is counted.
    canvas.images.clear();
    node->visit(canvas, {});
    ASSERT_EQ(canvas.images.size(), 2u);
    EXPECT_EQ(canvas.images[0].color.a, 128);
    // The hand's 0.8 times the node's opacity of 128 is 102.4, stored as 102. The eyes, at alpha
    // 0, are not sent to the canvas at all.
    EXPECT_EQ(canvas.images[1].color.a, 102);
}

TEST_F(SkeletonNodeTest, PlaysInTheRunningScene) {
    Scene scene;
    scene.onEnter();
    SkeletonNode* node = scene.add(cat());
    node->setAnimation(1, "Nod", false);
    node->addAnimation(1, "Hop", true);
    EXPECT_EQ(node->currentAnimation(1), "Nod");
    EXPECT_EQ(node->duration("Hop"), 2);
    // 66 frames are 1.1 seconds, just past the one second that Nod lasts, so the queued Hop has
    // taken over.
    for (int frame = 0; frame < 66; ++frame) Ticker::instance().tick(1 / 60.0f);
    EXPECT_EQ(node->currentAnimation(1), "Hop");
    EXPECT_EQ(node->currentAnimation(0), "");
    node->removeFromParent();
    Ticker::instance().endFrame();
}

TEST_F(SkeletonNodeTest, MissingFilesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {{"ghost.json", "cat.atlas"}, {"cat.json", "ghost.atlas"}};
    for (const auto& [json, atlas] : cases) {
        try {
            SkeletonNode::load(files, textures, json, atlas);
            ADD_FAILURE() << json << " " << atlas;
        } catch (const AssetError& error) {
            // Both wrong names begin with "ghost.", so one search serves both cases.
            EXPECT_NE(std::string(error.what()).find("ghost."), std::string::npos) << error.what();
        }
    }
}

TEST_F(SkeletonNodeTest, PagesComeFromTheAtlasesAndTheSkeletonTakesTheOneLoaded) {
    const auto pages = SkeletonNode::pages(files, {"cat.atlas", "ghost.atlas", "words.plist"});
    EXPECT_EQ(pages, std::vector<std::string>{"cat.png"});  // Missing or not an atlas: none.
    EXPECT_TRUE(textures.loadAll(pages).empty());
    const int alive = graphics.texturesAlive;
    EXPECT_EQ(alive, 1);
    // The node is built and destroyed within this statement. The count stays at 1, so it neither
    // loads the page again nor takes the cached texture away with it.
    cat();
    EXPECT_EQ(graphics.texturesAlive, alive);
}

}  // namespace
}  // namespace engine
