/*
 * Runs the sound, animation and z-order steps on nodes, mostly inside sequences, and checks when
 * each takes effect and when the sequence moves on. The fake device records played, looping and
 * stopped voices, and the skeleton reports the animation on track 1. A sound step lasts for the
 * time passed to it, while the animation steps take no time, so a wait of the animation's length
 * has to follow where the sequence should hold.
 */
#include "toolkit/timed_actions.h"

#include "engine/actions/actions.h"
#include "engine/skeleton/skeleton_node.h"
#include "toolkit_stage.h"

namespace toolkit_testing {
namespace {

using engine::call;
using engine::sequence;
using engine::wait;

class TimedActionsTest : public ToolkitStage {
protected:
    TimedActionsTest() {
        scene_ = &show(std::make_unique<engine::Scene>());
        node_ = scene_->add(std::make_unique<engine::Node>());
    }
    // Created on first use, because only some tests need a skeleton. The scene owns it, and later
    // calls return the same node.
    engine::SkeletonNode& hero() {
        if (!hero_) hero_ = scene_->add(engine::SkeletonNode::create("hero.json", "hero.atlas"));
        return *hero_;
    }

    engine::Scene* scene_;
    engine::Node* node_;
    engine::SkeletonNode* hero_ = nullptr;
};

TEST_F(TimedActionsTest, ASoundStepPlaysForItsDurationThenStopsItsEffectAndTheSequenceGoesOn) {
    bool after = false;
    node_->run(sequence(FxSoundAction::create("Trolly New.mp3", 0.8f, 0), call([&] { after = true; })));
    frames(2);
    ASSERT_EQ(device_.count("Trolly New.mp3"), 1);
    // The first sound played through the device gets voice number 1.
    const std::uint32_t voice = 1;
    // Together with the two frames above this stays just under the step's 0.8 s; the next 0.15 s
    // passes it.
    seconds(0.7f);
    EXPECT_FALSE(device_.wasStopped(voice));
    EXPECT_FALSE(after);
    seconds(0.15f);
    EXPECT_TRUE(device_.wasStopped(voice));
    EXPECT_TRUE(after);
    EXPECT_TRUE(device_.looping.empty());
}

TEST_F(TimedActionsTest, ALoopingSoundStepLoopsUntilItsTimeIsOver) {
    // The last argument makes the sound loop; the step still has to stop it after 0.5 s, because a
    // looping voice does not end by itself.
    node_->run(FxSoundAction::create("Trolly New.mp3", 0.5f, 1));
    frames(2);
    EXPECT_EQ(device_.looping, std::vector<std::uint32_t>{1});
    seconds(0.6f);
    EXPECT_TRUE(device_.wasStopped(1));
}

TEST_F(TimedActionsTest, StoppingTheNodesActionsStopsTheSoundAlsoInsideASequence) {
    node_->run(sequence(wait(0.1f), FxSoundAction::create("Trolly New.mp3", 4.8f, 0)));
    seconds(0.3f);
    ASSERT_EQ(device_.count("Trolly New.mp3"), 1);
    // At 0.3 s the sound step is active after the 0.1 s wait. Stopping must reach it through the
    // enclosing sequence, or the sound would go on for the rest of its 4.8 s.
    node_->stopAllActions();
    EXPECT_TRUE(device_.wasStopped(1));
}

TEST_F(TimedActionsTest, ASoundStepThatNeverStartedStopsNothing) {
    node_->run(sequence(wait(1), FxSoundAction::create("Trolly New.mp3", 1, 0)));
    frames(3);
    // The sequence is still in its first wait, so there is no voice yet, and the step must not
    // send a stop for one.
    node_->stopAllActions();
    EXPECT_TRUE(device_.played.empty());
    EXPECT_TRUE(device_.stopped.empty());
}

TEST_F(TimedActionsTest, AnimationLengthsGoByTheExactName) {
    struct Case {
        const char* name;
        float seconds;
    };
    // Case and a trailing space count: "idle", "Idle_Eb" and "Idle " are unknown names and give 0,
    // as the empty name does.
    const Case cases[] = {{"Idle", 2.0f}, {"Idle_EB", 1.5f}, {"Laughing", 0.75f}, {"idle", 0}, {"Idle_Eb", 0},
                          {"Idle ", 0},   {"", 0},           {"Walk", 0}};
    for (const Case& c : cases) EXPECT_EQ(GetAnimationDuration(&hero(), c.name), c.seconds) << '"' << c.name << '"';
}

TEST_F(TimedActionsTest, SetThenWaitItsLengthContinuesWhenTheAnimationEnds) {
    engine::SkeletonNode& character = hero();
    character.setAnimation(1, "Idle", true);
    bool next = false;
    character.run(sequence(FxSetAnimation::create(&character, "Laughing", false),
                           wait(GetAnimationDuration(&character, "Laughing")), call([&] { next = true; })));
    frames(1);
    EXPECT_EQ(character.currentAnimation(1), "Laughing");
    seconds(0.7f);
    EXPECT_FALSE(next);
    seconds(0.1f);
    EXPECT_TRUE(next);
}

TEST_F(TimedActionsTest, SetThenAddPlaysBothBackToBackOnTrackOne) {
    engine::SkeletonNode& character = hero();
    // Both steps are reached almost at once. The added animation queues behind the first, so
    // Laughing plays out its 0.75 s before Idle_EB takes over.
    character.run(sequence(FxSetAnimation::create(&character, "Laughing", false),
                           FxAddAnimation::create(&character, "Idle_EB", false)));
    frames(2);
    EXPECT_EQ(character.currentAnimation(1), "Laughing");
    seconds(0.8f);
    EXPECT_EQ(character.currentAnimation(1), "Idle_EB");
}

TEST_F(TimedActionsTest, AZOrderStepLiftsItsNodeWhenReached) {
    const unsigned lifted = 12;
    node_->run(sequence(wait(0.2f), FxZorderLocal::create(lifted)));
    // Three frames fall well inside the 0.2 s wait, so creating the step or starting the sequence
    // must not change the order yet.
    frames(3);
    EXPECT_EQ(node_->localZOrder(), 0);
    seconds(0.2f);
    EXPECT_EQ(node_->localZOrder(), 12);
}

}  // namespace
}  // namespace toolkit_testing
