/*
 * Runs actions on nodes of a scene, lets time pass, and compares where the nodes end up with the
 * targets the actions were given. A test hands actions to run(), then drives them with frames() or
 * seconds() from the Stage base. Callbacks append to the fixture's steps list, so both their order
 * and their absence can be compared. End values are mostly checked with exact equality, because
 * landing a rounding error away from the target counts as a failure here.
 */
#include "engine/actions/actions.h"

#include <string>
#include <vector>

#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "engine/stage.h"

namespace engine {
namespace {

class Actions : public testing::Stage {
protected:
    // Declared before node, which is added to this scene while the members are being initialised.
    Scene& scene = show();
    Node& node = *scene.add(std::make_unique<Node>());
    std::vector<std::string> steps;
    // Gives an instant action that appends the step's name to steps when it is reached, not when
    // it is built.
    std::unique_ptr<Action> note(const std::string& step) {
        return call([this, step] { steps.push_back(step); });
    }
};

TEST_F(Actions, NothingHappensInTheStartingCallAndTheEndIsExact) {
    node.setPosition({0.1f, 0.3f});
    node.run(moveTo(0.5f, {123.456f, -7.89f}));
    node.run(note("called"));
    // run() has changed nothing yet, though both actions already count as running. The next frame
    // carries out the instant one and leaves the move.
    EXPECT_EQ(node.position(), (Vec2{0.1f, 0.3f}));
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(node.runningActions(), 2);
    frames(1);
    EXPECT_EQ(node.runningActions(), 1);
    seconds(0.5f);
    EXPECT_EQ(node.position(), (Vec2{123.456f, -7.89f}));
    EXPECT_EQ(node.runningActions(), 0);
}

TEST_F(Actions, EveryKindEndsOnItsTarget) {
    auto bar = std::make_unique<ProgressTimer>(nullptr);
    ProgressTimer& progress = *scene.add(std::move(bar));
    node.setOpacity(10);
    // The four parts have different lengths, so the shorter ones must hold their targets until the
    // jump and the fade end at 0.4 s.
    node.run(together(jumpBy(0.4f, {30, 0}, 50, 3), scaleTo(0.3f, 2, 3), rotateBy(0.2f, 45), fadeTo(0.4f, 200)));
    // The last step starts from 90 although the bar stands at 40, and runs downwards to 75.
    progress.run(sequence(progressTo(0.2f, 40), wait(0.1f), progressFromTo(0.1f, 90, 75)));
    // The bar reaches 40 at 0.2 s and the wait holds it there until 0.3 s, so 0.25 s falls inside
    // the pause.
    seconds(0.25f);
    EXPECT_NEAR(progress.percentage(), 40, 1e-4);
    EXPECT_GT(node.position().y, 10);  // In the air.
    seconds(0.3f);
    EXPECT_EQ(node.position(), (Vec2{30, 0}));
    EXPECT_EQ(node.scaleX(), 2);
    EXPECT_EQ(node.scaleY(), 3);
    EXPECT_EQ(node.rotation(), 45);
    EXPECT_EQ(node.opacity(), 200);
    EXPECT_EQ(progress.percentage(), 75);
}

// The sums of the steps' float lengths once left a sequence's last step short of or past its target: a button
// shrinking away ended at scale -1.19e-7, and a button dropping in with backIn 0.00024 below its place.
TEST_F(Actions, TheLastStepOfASequenceAndAnEasedStepEndExactlyOnTheirTargets) {
    node.run(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 1), scaleTo(0.2f, 0)));
    Node& dropped = *scene.add(std::make_unique<Node>());
    dropped.setPosition({1069, 1200});
    dropped.run(sequence(wait(1), backIn(moveTo(0.8f, {1069, 563}))));
    // The shrinking takes 0.6 s and the drop 1 + 0.8 s, so both are over after 2 s.
    seconds(2);
    EXPECT_EQ(node.scale(), 0);
    EXPECT_EQ(dropped.position(), (Vec2{1069, 563}));
}

TEST_F(Actions, TurnToGoesTheShortWayFromTheStartModulo360) {
    struct Case {
        float from;
        float to;
        // The rotation read back afterwards, not reduced to one turn: 350 to 10 ends at 370.
        float ends;
    };
    // The expected ends work out by taking the start modulo 360 and correcting a difference beyond
    // 180 by one full turn. From 725 the start is 5, so 90 is reached directly. From 10 to 350 the
    // difference 340 becomes -20, which ends at -10. From 0 to -720 one turn is taken off, which
    // leaves -360. A difference of exactly 180 is kept.
    for (const Case c : {Case{0, -720, -360}, Case{-360, -720, -360}, Case{350, 10, 370}, Case{10, 350, -10},
                         Case{725, 90, 90}, Case{0, 180, 180}, Case{-90, 180, -180}}) {
        node.setRotation(c.from);
        node.run(rotateTo(0.1f, c.to));
        seconds(0.2f);
        EXPECT_FLOAT_EQ(node.rotation(), c.ends) << c.from << " to " << c.to;
    }
}

TEST_F(Actions, MovesAddUpAndAPositionSetMeanwhileIsKept) {
    node.run(moveBy(0.5f, {100, 0}));
    node.run(moveBy(0.5f, {0, 50}));
    seconds(0.25f);
    // A moveBy must add its share to the current position instead of writing start plus share, or
    // this jump would be lost. The sum is 100 across and 50 + 1000 up.
    node.setPosition(node.position() + Vec2{0, 1000});
    seconds(0.3f);
    EXPECT_EQ(node.position(), (Vec2{100, 1050}));

    // Unlike the moves, two scalings to absolute targets do not add up: both write the same value,
    // and the later write stays.
    node.run(scaleTo(0.5f, 3));
    node.run(scaleTo(0.5f, 2));  // Started later: it wins.
    seconds(0.6f);
    EXPECT_EQ(node.scale(), 2);
}

TEST_F(Actions, InstantStepsRunInOrderInTheFrameThePreviousStepEnds) {
    node.run(sequence(note("first"), wait(0.1f), note("second"), note("third"), wait(0.1f), note("fourth")));
    frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"first"}));
    // Five frames have passed and the 0.1 s wait is still on. The sixth ends it, and both notes
    // behind it run in that same frame.
    frames(4);
    EXPECT_EQ(steps.size(), 1u);
    frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "second", "third"}));
    frames(6);
    EXPECT_EQ(steps.back(), "fourth");
    EXPECT_EQ(node.runningActions(), 0);
}

TEST_F(Actions, LoopsCountPassesAndAnInstantLoopMakesOnePassAFrame) {
    // The body takes no time, so without the limit of one pass a frame an endless loop would never
    // hand the frame back.
    node.run(repeatForever(sequence(note("a"), note("b"))));
    frames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"a", "b", "a", "b", "a", "b"}));
    node.stopAllActions();

    steps.clear();
    node.run(repeat(sequence(wait(0.1f), note("pass")), 3));
    seconds(1);
    EXPECT_EQ(steps.size(), 3u);

    steps.clear();
    node.run(repeat(note("instant"), 4));
    // Two frames give two passes. Five more would allow seven in all, but the count stops it at
    // four.
    frames(2);
    EXPECT_EQ(steps.size(), 2u);
    frames(5);
    EXPECT_EQ(steps.size(), 4u);

    // The largest 32-bit count must not wrap round or be taken for a finished loop. Two seconds
    // cover only about 200 passes of 0.01 s.
    Action* endless = node.run(repeat(wait(0.01f), 0xffffffffu));
    seconds(2);
    EXPECT_FALSE(endless->hasEnded());
}

TEST_F(Actions, SequenceInsideAnOvershootingEasingGetsTimesBeyondItsEnds) {
    // The curve goes beyond 1 before it settles, so the last step, from 1.5 to 1, is carried on
    // below 1.
    node.run(backOut(sequence(scaleTo(0.2f, 1.5f), scaleTo(0.2f, 1))));
    float lowest = 2;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        // Samples are taken only while the action runs, so the resting value after its end does
        // not count.
        if (node.runningActions() > 0) lowest = std::min(lowest, node.scale());
    }
    EXPECT_LT(lowest, 0.99f);    // It swung past its end,
    EXPECT_EQ(node.scale(), 1);  // and came back exactly.

    node.setScale(1);
    node.run(backIn(sequence(scaleTo(0.2f, 2), scaleTo(0.2f, 3))));
    frames(3);
    EXPECT_LT(node.scale(), 1);  // Before its start, the first step carried backwards.
}

TEST_F(Actions, EasingCurvesStartAtZeroEndExactlyAtOneAndMirror) {
    struct Family {
        EasingCurve in;
        EasingCurve out;
        EasingCurve inOut;
    };
    for (const Family f : {Family{easing::backIn, easing::backOut, easing::backInOut},
                           Family{easing::elasticIn, easing::elasticOut, easing::elasticInOut}}) {
        for (const EasingCurve curve : {f.in, f.out, f.inOut}) {
            EXPECT_EQ(curve(0), 0);
            EXPECT_EQ(curve(1), 1);
        }
        // An out curve is its in curve turned half round: out(t) = 1 - in(1 - t).
        for (const float t : {0.1f, 0.35f, 0.8f}) EXPECT_NEAR(f.out(t), 1 - f.in(1 - t), 1e-5);
        EXPECT_NEAR(f.inOut(0.5f), 0.5f, 1e-5);
    }
    EXPECT_EQ(easing::bounceOut(0), 0);
    EXPECT_EQ(easing::bounceOut(1), 1);
    EXPECT_GT(easing::elasticOut(0.2f), 1);
    EXPECT_LT(easing::backIn(0.3f), 0);
}

TEST_F(Actions, ACallbackMayStopItsNodeAndStartAnotherAction) {
    // The second step stops the sequence it belongs to while that sequence is running. The steps
    // behind it must be dropped, and the action started inside the callback must survive.
    node.run(sequence(note("one"), call([this] {
                          node.stopAllActions();
                          node.run(sequence(wait(0.1f), note("fresh")));
                      }),
                      note("never"), moveBy(0.1f, {10, 0})));
    Node& other = *scene.add(std::make_unique<Node>());
    // Removes the node at 0.05 s, before its new 0.1 s wait is over. The sequence doing this
    // belongs to another node and goes on to its last note.
    other.run(sequence(wait(0.05f), call([&] { node.removeFromParent(); }), note("removed")));
    // After this the node is destroyed, so the checks read only steps and the scene.
    seconds(0.3f);
    EXPECT_EQ(steps, (std::vector<std::string>{"one", "removed"}));  // The node went before its fresh step.
    EXPECT_EQ(scene.children().size(), 1u);
}

TEST_F(Actions, AStoppedSequenceNeverCallsBackAndTagsPickWhatStops) {
    // run() hands back the action, so the tag can be set after it has been given to the node.
    node.run(sequence(wait(0.1f), note("tagged")))->setTag(555);
    node.run(sequence(wait(0.1f), note("kept")));
    EXPECT_NE(node.actionByTag(555), nullptr);
    node.stopActionsByTag(555);
    EXPECT_EQ(node.actionByTag(555), nullptr);
    EXPECT_EQ(node.runningActions(), 1);
    seconds(0.2f);
    EXPECT_EQ(steps, (std::vector<std::string>{"kept"}));
}

// A sound as a timed step: it plays when reached and stops when over or when its node stops.
struct Sound : Action {
    // Keeps a reference to the list, which must outlive the action because stop() writes to it.
    Sound(float seconds, std::vector<std::string>& into) : Action(seconds), journal(into) {}
    void start() override { journal.emplace_back("play"); }
    void update(float progress) override { last = progress; }
    // Tells a sound that ran out from one cut short by whether the last progress was exactly 1, so
    // it depends on the final update getting precisely that value.
    void stop() override { journal.emplace_back(last == 1 ? "stop" : "cut"); }
    std::vector<std::string>& journal;
    float last = -1;
};

TEST_F(Actions, ATimedActionOfTheGameGetsItsHooks) {
    node.run(sequence(wait(0.1f), std::make_unique<Sound>(0.3f, steps), note("after")));
    seconds(0.05f);
    // Time is counted from the run: the sound starts at 0.1 s and is over at 0.4 s, so the three
    // checks at 0.05, 0.25 and 0.45 s fall before, during and after it.
    EXPECT_TRUE(steps.empty());
    seconds(0.2f);
    EXPECT_EQ(steps, (std::vector<std::string>{"play"}));
    seconds(0.2f);
    EXPECT_EQ(steps, (std::vector<std::string>{"play", "stop", "after"}));

    steps.clear();
    node.run(sequence(std::make_unique<Sound>(1, steps), note("never")));
    node.run(std::make_unique<Sound>(1, steps));
    frames(1);
    node.run(std::make_unique<Sound>(1, steps));  // Never started: nothing to stop.
    // Two sounds have started and are cut. The third has had no frame, so it gets neither start()
    // nor stop().
    node.stopAllActions();
    EXPECT_EQ(steps, (std::vector<std::string>{"play", "play", "cut", "cut"}));
}

TEST_F(Actions, FrameAnimationTakesEachPicturesSizeAndLeavesTheLast) {
    auto sprite = Sprite::create("ball.png");
    Sprite& shown = *scene.add(std::move(sprite));
    shown.run(animate({"tall.png", "wide.png"}, 0.1f));
    frames(1);
    EXPECT_EQ(shown.contentSize(), (Size{30, 60}));
    // Two pictures of 0.1 s are over by now, and the sprite keeps the second instead of going back
    // to ball.png.
    seconds(0.3f);
    EXPECT_EQ(shown.contentSize(), (Size{50, 20}));
    EXPECT_EQ(shown.texture()->file, "wide.png");
}

}  // namespace
}  // namespace engine
