/*
 * Loads a skeleton and a particle system into one scene, runs it through the director, and checks
 * the draw calls, the triangles and the pose that come out.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/particles/particle_system.h"
#include "engine/render/null_graphics.h"
#include "engine/scene/director.h"
#include "engine/skeleton/skeleton_node.h"

namespace engine {
namespace {

TEST(AnimatedScene, SkeletonAndParticlesDrawThroughTheDirector) {
    NullGraphics graphics;
    Director director(graphics);
    // The environment variable must name the folder that holds animated.
    director.files().addSearchPath(std::string(std::getenv("GROCERY_TEST_DATA")) + "/animated");
    auto scene = std::make_unique<Scene>();
    SkeletonNode* cat = scene->add(SkeletonNode::create("cat.json", "cat.atlas"));
    cat->setPosition({512, 100});
    cat->setAnimation(1, "Nod", true);
    ParticleSystem* sparkle = scene->add(ParticleSystem::create("sparkle.plist"));
    sparkle->setPosition({300, 300});
    director.runWithScene(std::move(scene));

    // Thirty frames are half a second, the point at which the nod should hold the head near 45
    // degrees.
    for (int frame = 0; frame < 30; ++frame) director.frame(1 / 60.0f);
    director.draw();
    // The cat's three parts share its page; the sparks are a second batch.
    EXPECT_EQ(graphics.drawCalls, 2);
    // Each part and each spark is a quad of two triangles.
    EXPECT_EQ(graphics.triangles, 3 * 2 + static_cast<int>(sparkle->particleCount()) * 2);
    EXPECT_GT(sparkle->particleCount(), 0u);
    EXPECT_NEAR(cat->skeleton().pose().bones[cat->skeleton().data().findBone("head")].rotation, 45, 1.5f);
}

}  // namespace
}  // namespace engine
