/*
 * Checks the behaviour scenes share: what opening one reports, when touches, the back key and
 * praise are answered, and how idle moves repeat. A test opens a scene through the fixture, lets
 * time pass in frames, and reads the effects from the scene's counters, the recording host, the
 * sound device or the skeleton. Waits mostly fall just before and just after an expected moment,
 * so changing a duration in the scene code means moving the waits around it.
 */
#include "toolkit/game_scene.h"

#include <set>
#include <string>
#include <vector>

#include "app/analytics.h"
#include "bare_scene.h"
#include "engine/actions/actions.h"
#include "engine/core/random.h"
#include "engine/skeleton/skeleton_node.h"
#include "toolkit/idle_loop.h"
#include "toolkit/setting_panel.h"
#include "toolkit_stage.h"

namespace toolkit_testing {
namespace {

/// A scene in which a newer input lock replaces the end of an older one.
class NewLockScene : public BareScene {
public:
    bool init() override {
        start({.analyticsName = "NewLockScene", .newLockReplaces = true});
        return true;
    }
};

class GameSceneTest : public ToolkitStage {
protected:
    // The layer must be the scene's first child and really a `Scene`, because the cast is
    // unchecked. The list of screens is cleared after showing, so a test sees only the requests
    // made from here on.
    template <class Scene = BareScene>
    Scene& open() {
        engine::Scene& scene = show(GameScene::scene<Scene>());
        screensMade().clear();
        return *static_cast<Scene*>(scene.children().front());
    }
};

TEST_F(GameSceneTest, StartingSendsTheScreenViewTellsTheHostAndTakesTheWideLayout) {
    BareScene& scene = open();
    const auto views = host_.callsOf("sendScreen");
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(std::get<std::string>(views[0].arguments.at(0)), "pebbleplazagroceryhouse : BareScene");
    std::vector<std::string> activity;
    // The screen view is checked above, so it is left out here; its order relative to the other
    // calls is not tested.
    for (const auto& call : host_.calls()) {
        if (call.method != "sendScreen") activity.push_back(call.method);
    }
    EXPECT_EQ(activity, (std::vector<std::string>{"mainScreenFalse", "hideMore"}));
    bool analyticsNode = false;
    for (engine::Node* child : scene.children()) analyticsNode |= dynamic_cast<GoogleAnalytics*>(child) != nullptr;
    EXPECT_TRUE(analyticsNode);
    ASSERT_NE(scene.settingPanel(), nullptr);
    EXPECT_EQ(scene.settingPanel()->localZOrder(), GameScene::kSettingPanelZ);
    EXPECT_FLOAT_EQ(scene.scaleX(), 0.8f);
    EXPECT_FLOAT_EQ(scene.scaleY(), 1);
}

TEST_F(GameSceneTest, TheBackKeyAnswersFromOneSecondAfterTheBuildAndLeadsToTheLevelScreen) {
    BareScene& scene = open();
    // The key comes at 0.9 s, too early, and again at about 1.05 s, just past the limit. The
    // neighbouring key code in between shows that the answer depends on the key as well as the
    // time.
    seconds(0.9f);
    director().keyReleased(engine::kBackKey);
    EXPECT_EQ(scene.backKeys, 0);
    seconds(0.15f);
    director().keyReleased(engine::kBackKey + 1);
    EXPECT_EQ(scene.backKeys, 0);
    director().keyReleased(engine::kBackKey);
    EXPECT_EQ(scene.backKeys, 1);
    frames(1);
    EXPECT_EQ(screensMade(), std::vector<Screen>{Screen::levels});
}

TEST_F(GameSceneTest, TouchesAreDroppedForTheLocksDuration) {
    BareScene& scene = open();
    scene.SetTouchOffWithDuration(0.5f);
    tap({500, 400});
    seconds(0.3f);
    tap({500, 400});
    EXPECT_TRUE(scene.touches.empty());
    seconds(0.2f);
    tap({500, 400});
    ASSERT_EQ(scene.touches.size(), 1u);
    // The layer is narrowed about x = 512, so screen x 500 lies 12 / 0.8 = 15 points left of it,
    // at 497.
    EXPECT_FLOAT_EQ(scene.touches[0].x, 512 + (500 - 512) / 0.8f);  // In the layer's own space.
}

// The first lock would end at 0.5 s, the second, set at 0.3 s, at 1.3 s. The tap near 0.6 s gets
// through only if the first lock's end still counts; the tap near 1.4 s gets through either way,
// giving 1 then 2 touches, or 0 then 1.
TEST_F(GameSceneTest, ASecondLockEndsWithTheFirstUnlessTheSceneLetsItReplaceTheFirst) {
    for (const bool replaces : {false, true}) {
        BareScene& scene = replaces ? open<NewLockScene>() : open();
        scene.SetTouchOffWithDuration(0.5f);
        seconds(0.3f);
        scene.SetTouchOffWithDuration(1.0f);
        seconds(0.3f);  // Past the first lock's end, within the second's.
        tap({500, 400});
        EXPECT_EQ(scene.touches.size(), replaces ? 0u : 1u) << (replaces ? "replacing" : "standing");
        seconds(0.8f);
        tap({500, 400});
        EXPECT_EQ(scene.touches.size(), replaces ? 1u : 2u) << (replaces ? "replacing" : "standing");
    }
}

TEST_F(GameSceneTest, PraiseIsOneOfFourVoicesAndHoldsItsLockForHalfAndASecond) {
    BareScene& scene = open();
    std::set<std::string> heard;
    // The voice is picked at random, so many rounds are needed to hear all four. With equal
    // chances, 40 rounds miss one of them about 4 times in 100,000. Within a round, praise returns
    // 0 at once and after 1.4 s, and the lock is gone by 1.55 s.
    for (int round = 0; round < 40; ++round) {
        ASSERT_NE(scene.praise(), 0u);
        heard.insert(device_.played.back());
        EXPECT_EQ(scene.praise(), 0u);
        seconds(1.4f);
        EXPECT_EQ(scene.praise(), 0u);
        seconds(0.15f);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"GOT IT .mp3", "HMM .mp3", "THAT'S PERFECT .mp3", "VERY GOOD .mp3"}));
}

TEST_F(GameSceneTest, AnIdleLoopTakesItsNextTurnWhenTheMoveAndIdleHavePlayed) {
    BareScene& scene = open();
    engine::SkeletonNode& hero = *scene.add(engine::SkeletonNode::create("hero.json", "hero.atlas"));
    static constexpr IdleMove kMoves[] = {{"Laughing", "Laughing.mp3"}};
    idleLoop(hero, kMoves);
    frames(1);
    EXPECT_EQ(hero.currentAnimation(1), "Laughing");
    EXPECT_EQ(device_.count("Laughing.mp3"), 1);
    seconds(1.0f);
    EXPECT_EQ(hero.currentAnimation(1), "Idle");
    seconds(1.65f);  // 0.75 s of laughing and 2 s of idling.
    EXPECT_EQ(device_.count("Laughing.mp3"), 1);
    seconds(0.15f);
    EXPECT_EQ(device_.count("Laughing.mp3"), 2);
    EXPECT_EQ(hero.currentAnimation(1), "Laughing");
    // The loop lives in the character's actions, so stopping them ends it: 3 s is longer than a
    // whole 2.75 s turn, yet no third laugh comes.
    hero.stopAllActions();
    seconds(3);
    EXPECT_EQ(device_.count("Laughing.mp3"), 2);
}

TEST_F(GameSceneTest, AnIdleLoopThatKeepsThePoseLeavesTheCharactersOtherActionsRunning) {
    static constexpr IdleMove kMoves[] = {{"Laughing", "Laughing.mp3"}};
    for (const bool resetPose : {true, false}) {
        BareScene& scene = open();
        engine::SkeletonNode& hero = *scene.add(engine::SkeletonNode::create("hero.json", "hero.atlas"));
        // The device keeps its list across both rounds, so laughs are counted from here.
        const long laughs = device_.count("Laughing.mp3");
        // The move must start before the loop does: resetting the pose stops it before its first
        // step and leaves x at 0, while keeping the pose lets it reach 100 after 1 s.
        hero.run(engine::moveBy(1.0f, {100, 0}));
        idleLoop(hero, kMoves, {.resetPose = resetPose});
        seconds(1.1f);
        EXPECT_FLOAT_EQ(hero.position().x, resetPose ? 0 : 100) << (resetPose ? "reset" : "kept");
        seconds(1.8f);  // The next turn, 2.75 s on.
        EXPECT_EQ(device_.count("Laughing.mp3"), laughs + 2) << (resetPose ? "reset" : "kept");
    }
}

TEST_F(GameSceneTest, StoppingATaggedIdleLoopEndsItAndNothingElse) {
    BareScene& scene = open();
    engine::SkeletonNode& hero = *scene.add(engine::SkeletonNode::create("hero.json", "hero.atlas"));
    static constexpr IdleMove kMoves[] = {{"Laughing", "Laughing.mp3"}};
    hero.run(engine::moveBy(4.0f, {100, 0}));
    idleLoop(hero, kMoves, {.resetPose = false, .tag = 7});
    seconds(1.0f);
    hero.stopActionsByTag(7);
    // At 4.1 s both the second laugh, due at 2.75 s, and the end of the 4 s move have passed. One
    // laugh and x at 100 show that only the tagged loop stopped.
    seconds(3.1f);
    EXPECT_EQ(device_.count("Laughing.mp3"), 1);
    EXPECT_FLOAT_EQ(hero.position().x, 100);
}

TEST_F(GameSceneTest, AMoveWithoutAnAnimationIsTheCharactersOwnAndTakesItsOwnLength) {
    BareScene& scene = open();
    engine::SkeletonNode& hero = *scene.add(engine::SkeletonNode::create("hero.json", "hero.atlas"));
    static constexpr IdleMove kMoves[] = {{nullptr}};
    const std::size_t sounds = device_.played.size();
    idleLoop(hero, kMoves, {.ownMove = "Idle_EB"});
    // No frame has run since the call, so the loop starts its first move at once.
    EXPECT_EQ(hero.currentAnimation(1), "Idle_EB");
    EXPECT_EQ(device_.played.size(), sounds);  // No sound of its own.
    // Without this the first loop would go on taking turns beside the second.
    hero.stopAllActions();
    idleLoop(hero, kMoves, {.ownMove = "Laughing", .ownSound = "Laughing.mp3"});
    EXPECT_EQ(hero.currentAnimation(1), "Laughing");
    seconds(2.7f);
    EXPECT_EQ(device_.count("Laughing.mp3"), 1);
    seconds(0.1f);  // 0.75 s of laughing and 2 s of idling.
    EXPECT_EQ(device_.count("Laughing.mp3"), 2);
}

TEST_F(GameSceneTest, AnIdleQueueIsToppedUpWithAPickAndItsTailOnlyWhenNothingWaits) {
    BareScene& scene = open();
    engine::SkeletonNode& hero = *scene.add(engine::SkeletonNode::create("hero.json", "hero.atlas"));
    const std::vector<std::string> picks{"Laughing"};
    static constexpr const char* kTail[] = {"Idle_EB", "Idle"};
    EXPECT_TRUE(queueIdleMove(hero, picks, kTail));
    EXPECT_EQ(hero.currentAnimation(1), "Laughing");
    EXPECT_EQ(hero.skeleton().queued(1), 2u);
    // Seeding alike before the refused call and before a fresh draw makes the two numbers equal
    // only if the call used none.
    engine::seedRandom(5);
    EXPECT_FALSE(queueIdleMove(hero, picks, kTail));
    const std::uint32_t next = engine::arc4random();
    engine::seedRandom(5);
    EXPECT_EQ(engine::arc4random(), next) << "a skipped top-up draws nothing";
    seconds(2.3f);  // Into "Idle", the last of the tail, with nothing behind it.
    EXPECT_EQ(hero.currentAnimation(1), "Idle");
    EXPECT_TRUE(queueIdleMove(hero, picks, kTail));
    // The pick and both tail moves wait behind the playing "Idle", making 3. The first call left
    // only 2 waiting because its pick began to play at once.
    EXPECT_EQ(hero.skeleton().queued(1), 3u);
}

}  // namespace
}  // namespace toolkit_testing
