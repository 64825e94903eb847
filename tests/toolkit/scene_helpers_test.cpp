/*
 * Checks the free helpers that add sprites and particle systems to a node and play the tap bounce
 * and its sound. Each test calls them on an empty scene, lets time pass and looks at the node or
 * at the scene's children.
 */
#include "toolkit/scene_helpers.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/sprite.h"
#include "toolkit_stage.h"

namespace toolkit_testing {
namespace {

class SceneHelpersTest : public ToolkitStage {
protected:
    SceneHelpersTest() { scene_ = &show(std::make_unique<engine::Scene>()); }
    engine::Scene* scene_;
};

TEST_F(SceneHelpersTest, TheBounceEndsAtFullSizeWhateverTheScaleBefore) {
    engine::Sprite* crate = createSprite(scene_, "crate.png", {300, 300}, 4);
    EXPECT_EQ(crate->localZOrder(), 4);
    // Starting at half size shows that the bounce ends at scale 1 and does not return to the size
    // it found.
    crate->setScale(0.5f);
    TapEffect(crate);
    EXPECT_NE(crate->actionByTag(kTapEffectTag), nullptr);
    seconds(0.1f);  // The easing hurries it up past 1.1 and on its way back.
    EXPECT_GT(crate->scale(), 1.0f);
    seconds(0.35f);
    EXPECT_FLOAT_EQ(crate->scale(), 1.0f);
    TapSound();
    EXPECT_EQ(device_.played.back(), "Other button.mp3");
}

TEST_F(SceneHelpersTest, AParticleAddedStoppedShowsNothingAndOneAddedToGoLeavesWhenItHasPlayed) {
    engine::ParticleSystem* quiet = AddParticle(scene_, "ToolCompleteParticle.plist", {100, 100}, true, false, 3);
    engine::ParticleSystem* going = AddParticle(scene_, "ToolCompleteParticle.plist", {200, 100}, false, true, 3);
    EXPECT_EQ(going->position(), (engine::Vec2{200, 100}));
    seconds(0.3f);
    EXPECT_EQ(quiet->particleCount(), 0u);
    EXPECT_GT(going->particleCount(), 0u);
    seconds(1.5f);
    // The second system has removed itself after playing, so its pointer must not be used from
    // here on.
    EXPECT_EQ(scene_->children().size(), 1u);
    EXPECT_EQ(scene_->children().front(), quiet);
}

}  // namespace
}  // namespace toolkit_testing
