/*
 * Requests sparkles and confetti through ResetParticle() and finds the resulting particle systems
 * among the layer's children. A request takes a flag for confetti, a point and a delay, and the
 * burst and its sound appear only once the delay has passed. Finished bursts stay in the layer, so
 * later checks count them too or pick one by its z order. The sounds are read from the fake
 * device's list.
 */
#include "toolkit/particle_setup.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "toolkit_stage.h"

namespace toolkit_testing {
namespace {

class ParticleSetupTest : public ToolkitStage {
protected:
    ParticleSetupTest() { layer_ = show(std::make_unique<engine::Scene>()).add(ParticleSetup::create()); }
    // Follows the order of children(), so with both kinds present the one with the lower z order
    // comes first. Other children are skipped by the cast.
    std::vector<engine::ParticleSystem*> bursts() const {
        std::vector<engine::ParticleSystem*> found;
        for (engine::Node* child : layer_->children()) {
            if (auto* system = dynamic_cast<engine::ParticleSystem*>(child)) found.push_back(system);
        }
        return found;
    }
    ParticleSetup* layer_;
};

TEST_F(ParticleSetupTest, ASparkleAtThePointAndConfettiFromTheTopCentreAboveAndBelow) {
    layer_->ResetParticle(false, {300, 200}, 0.1f);
    // Half of the 0.1 s delay: neither the burst nor its node exists yet.
    seconds(0.05f);
    EXPECT_TRUE(bursts().empty());
    seconds(0.1f);
    ASSERT_EQ(bursts().size(), 1u);
    EXPECT_EQ(device_.played, std::vector<std::string>{"PARTICLE 1.mp3"});
    layer_->ResetParticle(true, {300, 200}, 0.2f);
    seconds(0.25f);
    const auto all = bursts();
    // The first sparkle is still a child, so the confetti makes two.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(device_.played.back(), "PARTICLE.mp3");
    const engine::ParticleSystem* sparkle = all[1];  // Children are kept in drawing order.
    const engine::ParticleSystem* confetti = all[0];
    EXPECT_EQ(sparkle->position(), (engine::Vec2{300, 200}));
    EXPECT_EQ(sparkle->localZOrder(), ParticleSetup::kStepZ);
    // The requested point (300, 200) applies to sparkles only; confetti starts at the top centre
    // whatever point is passed.
    EXPECT_EQ(confetti->position(), (engine::Vec2{512, 768}));
    EXPECT_EQ(confetti->localZOrder(), ParticleSetup::kPhaseZ);
}

TEST_F(ParticleSetupTest, TwoRequestsCloseTogetherGiveOneBurstOnTheFirstsTimeAndTheConfettiIsNeverLost) {
    struct Case {
        bool firstIsPhase;
        bool secondIsPhase;
        const char* sound;
        engine::Vec2 position;
    };
    // Confetti wins in either order. Between two sparkles the later point replaces the earlier
    // one.
    const Case cases[] = {
        {false, false, "PARTICLE 1.mp3", {640, 100}},  // The second's place.
        {false, true, "PARTICLE.mp3", {512, 768}},
        {true, false, "PARTICLE.mp3", {512, 768}},
    };
    for (const Case& c : cases) {
        // Bursts and sounds of the previous case would otherwise be counted in this one.
        layer_->removeAllChildren();
        device_.played.clear();
        layer_->ResetParticle(c.firstIsPhase, {0, 0}, 0.1f);
        seconds(0.05f);
        layer_->ResetParticle(c.secondIsPhase, {640, 100}, 0.1f);
        // 0.11 s after the first request and 0.06 s after the second. A burst here means the first
        // delay still counts; restarting it would have put the burst at 0.15 s.
        seconds(0.06f);
        ASSERT_EQ(bursts().size(), 1u);
        EXPECT_EQ(bursts()[0]->position(), c.position) << c.firstIsPhase << c.secondIsPhase;
        EXPECT_EQ(device_.played, std::vector<std::string>{c.sound}) << c.firstIsPhase << c.secondIsPhase;
        // Past the time when the second request would have come due on its own, so a separate
        // second burst would show here.
        seconds(0.2f);
        EXPECT_EQ(bursts().size(), 1u);
    }
    layer_->ResetParticle(false, {10, 10}, 0);  // After a burst of confetti, a sparkle is a sparkle, next frame.
    frames(1);
    // The last case's confetti is still in the layer, hence two; the sparkle is the one drawn
    // later.
    ASSERT_EQ(bursts().size(), 2u);
    EXPECT_EQ(bursts()[1]->position(), (engine::Vec2{10, 10}));
}

TEST_F(ParticleSetupTest, BothBurstsEndByThemselvesAndCanBePlayedAgain) {
    struct Case {
        bool phaseComplete;
        float stillPlaying;
        float over;
    };
    // The sparkle must still have particles after 0.4 s and be finished by 1.2 s, the confetti
    // after 1.6 s and by 3 s.
    for (const Case c : {Case{false, 0.4f, 1.2f}, Case{true, 1.6f, 3.0f}}) {
        layer_->ResetParticle(c.phaseComplete, {400, 300}, 0);
        frames(2);
        const int z = c.phaseComplete ? ParticleSetup::kPhaseZ : ParticleSetup::kStepZ;
        const auto all = bursts();
        // In the second case the finished sparkle is still a child, so the burst is looked up by
        // its z order, not by its position in the list.
        engine::ParticleSystem& burst =
            **std::find_if(all.begin(), all.end(), [&](auto* system) { return system->localZOrder() == z; });
        seconds(c.stillPlaying);
        EXPECT_GT(burst.particleCount(), 0u) << c.phaseComplete;
        seconds(c.over - c.stillPlaying);
        EXPECT_TRUE(burst.isFinished()) << c.phaseComplete;
        // The node survives its own end, so it can be started again without a new request.
        burst.resetSystem();
        frames(2);
        EXPECT_GT(burst.particleCount(), 0u) << c.phaseComplete;
    }
}

}  // namespace
}  // namespace toolkit_testing
