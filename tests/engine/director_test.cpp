/*
 * Follows scenes through replacing, pushing, popping and transitions by having them write their
 * life cycle into a shared journal. A request to the director takes effect in the next frame, so
 * tests make the request, step frames, and compare the journal as a whole. Other tests cover input
 * during a change, the lifetime of a removed node, and the mapping from design space to window
 * pixels.
 */
#include "engine/scene/director.h"

#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/scene/sprite.h"
#include "engine/scene/transition.h"
#include "engine/stage.h"

namespace engine {
namespace {

// A scene that writes down what happens to it.
struct Watched : Scene {
    Watched(std::vector<std::string>& into, std::string who) : journal(into), name(std::move(who)) {}
    // Writes on destruction too, so the journal must outlive the scene.
    ~Watched() override { journal.push_back(name + " gone"); }
    void onEnter() override {
        Scene::onEnter();
        journal.push_back(name + " enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        journal.push_back(name + " finished entering");
    }
    void onExit() override {
        Scene::onExit();
        journal.push_back(name + " exit");
    }
    std::vector<std::string>& journal;
    std::string name;
};

// Closes over the outgoing scene for half the time, swaps, and opens on the incoming one.
struct Iris : Transition {
    using Transition::Transition;
    void onEnter() override {
        Transition::onEnter();
        // The sequence runs on the transition itself. The swap has to come before finish(), which
        // ends the transition and hands over to the incoming scene.
        run(sequence(wait(duration() / 2), call([this] { swapScenes(); }), wait(duration() / 2),
                     call([this] { finish(); })));
    }
};

class Scenes : public testing::Stage {
protected:
    // The director is held by the base class, whose members go after journal does. Dropping it
    // here destroys the scenes while the journal still exists.
    ~Scenes() override { director_.reset(); }  // The scenes write into the journal as they go.
    std::vector<std::string> journal;
    std::unique_ptr<Watched> scene(const std::string& name) { return std::make_unique<Watched>(journal, name); }
};

TEST_F(Scenes, ReplacingWaitsForTheNextFrame) {
    show(scene("title"));
    journal.clear();
    director().replaceScene(scene("level"));
    // The old scene is still the running one and can still be used after the request.
    EXPECT_EQ(director().runningScene()->children().size(), 0u);
    EXPECT_TRUE(journal.empty());
    frames(1);
    // The old scene leaves before the new one enters, but is destroyed only after the new one has
    // fully entered.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"title exit", "level enter", "level finished entering", "title gone"}));
}

TEST_F(Scenes, TransitionTicksBothScenesAndHandsOverWithoutRestarting) {
    Watched& title = show(scene("title"));
    Node& leaving = *title.add(std::make_unique<Node>());
    // Far longer than the change, so this move is still under way whenever the outgoing scene
    // ticks.
    leaving.run(moveBy(10, {100, 0}));

    auto level = scene("level");
    Node& arriving = *level->add(std::make_unique<Node>());
    // Counts how often the level's instant action runs. A second run would mean that the handover
    // had entered the level again.
    int starts = 0;
    arriving.run(call([&] { ++starts; }));
    arriving.run(moveBy(1, {100, 0}));
    director().events().setEnabled(false);  // The level's builder locks input for longer than the change.
    int changes = 0;
    director().setSceneChangeHook([&](Scene* running, Scene&) {
        ++changes;
        EXPECT_NE(running, nullptr);
    });
    journal.clear();
    director().replaceScene(std::make_unique<Iris>(1.0f, std::move(level)));
    frames(1);
    // The level enters at the start of the transition, while the title has not left yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"level enter"}));
    EXPECT_EQ(starts, 1);

    seconds(0.5f);
    EXPECT_GT(leaving.position().x, 0);
    // Both scenes have ticked for about 0.5 s: the level's move is about half done and the
    // title's, ten times as long, has just begun.
    EXPECT_GT(arriving.position().x, 40);
    EXPECT_FALSE(title.isVisible());
    seconds(0.6f);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"level enter", "title exit", "level finished entering", "title gone"}));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(arriving.position().x, 100);
    // The transition suspends input separately from the enabled flag, so the lock set by the level
    // is still there when the suspension is over.
    EXPECT_FALSE(director().events().isEnabled());
    EXPECT_FALSE(director().events().isSuspended());
    EXPECT_EQ(director().runningScene(), arriving.parent());
    EXPECT_EQ(changes, 2);  // To the transition, and from it to the level.
}

TEST_F(Scenes, NoInputDuringATransition) {
    show(scene("title"));
    auto level = scene("level");
    int touches = 0;
    // Returns true, since the count is at least 1 by then, and so claims the touch.
    director().events().addTouch(*level, {[&](const Touch&) { return ++touches > 0; }});
    director().replaceScene(std::make_unique<Iris>(0.2f, std::move(level)));
    // Two frames are well inside the 0.2 s transition, so both touches must be dropped, not kept
    // for later.
    frames(2);
    director().touch(TouchPhase::began, 1, {5, 5});
    director().touch(TouchPhase::ended, 1, {5, 5});
    seconds(0.3f);
    EXPECT_EQ(touches, 0);
    director().touch(TouchPhase::began, 2, {5, 5});
    EXPECT_EQ(touches, 1);
}

TEST_F(Scenes, PushedSceneCoversTheOneBelowUntilPopped) {
    show(scene("game"));
    director().pushScene(scene("pause"));
    frames(1);
    director().popScene();
    frames(1);
    // The covered scene exits but is not destroyed, and it enters again after the pop. The popped
    // scene goes last.
    EXPECT_EQ(journal, (std::vector<std::string>{"game enter", "game finished entering", "game exit", "pause enter",
                                                 "pause finished entering", "pause exit", "game enter",
                                                 "game finished entering", "pause gone"}));
}

TEST_F(Scenes, RemovedNodeStaysValidToTheEndOfTheFrame) {
    Scene& shown = show();
    struct Marked : Node {
        explicit Marked(bool& flag) : gone(flag) {}
        ~Marked() override { gone = true; }
        bool& gone;
    };
    bool gone = false;
    Node& doomed = *shown.add(std::make_unique<Marked>(gone));
    Node& child = *doomed.add(std::make_unique<Node>());
    child.run(moveBy(1, {10, 0}));
    child.scheduleOnce([](float) {}, 1, "later");
    shown.run(call([&] {
        // Removes the node from inside a running action. Its actions and timers, and those of its
        // children, end at once, but the object lives until the frame is over.
        doomed.removeFromParent();
        EXPECT_FALSE(gone);
        EXPECT_EQ(child.runningActions(), 0);
        EXPECT_FALSE(child.isScheduled("later"));
        doomed.setPosition({5, 5});  // Still a node.
    }));
    frames(1);
    EXPECT_TRUE(gone);
    EXPECT_TRUE(shown.children().empty());
}

TEST_F(Scenes, DrawingStretchesTheDesignSpaceOntoTheWindow) {
    // The design space is 1024 by 768, so this window is 2.5 times as wide and twice as high.
    graphics_.setDrawableSize({2560, 1536});
    director().resized({2560, 1536});
    EXPECT_EQ(director().textures().density(), 2);
    Scene& shown = show();
    auto sprite = Sprite::create("ball.png");
    sprite->setPosition({20, 20});  // Lower left corner at the origin.
    shown.add(std::move(sprite));
    director().draw();
    ASSERT_EQ(graphics_.lastVertices.size(), 4u);
    EXPECT_EQ(graphics_.lastVertices[0].position, (Vec2{0, 1536}));
    // The sprite is 40 by 40 and window y counts downwards. Its upper right corner is at 40 * 2.5
    // = 100 and 1536 - 40 * 2 = 1456.
    EXPECT_EQ(graphics_.lastVertices[2].position, (Vec2{100, 1456}));  // Exact fit: 2.5 across, 2 up.
}

}  // namespace
}  // namespace engine
