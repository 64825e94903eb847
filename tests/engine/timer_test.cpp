/*
 * Drives a node's timers by moving time on in seconds or frames and compares what ran with an
 * expected journal. All clocks of a test write into one journal, so it shows the order of calls
 * across nodes as well as their number. Most tests use the one clock in the shown scene; others
 * add nodes, swap scenes or hand the director a single long frame.
 */
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/stage.h"

namespace engine {
namespace {

using testing::kFrame;

// A node whose callbacks write down when they ran.
struct Clock : Node {
    explicit Clock(std::vector<std::string>& into, std::string start = "") : journal(into), prefix(std::move(start)) {}
    void tick() { journal.push_back(prefix + "tick"); }
    void tock() { journal.push_back(prefix + "tock"); }
    void again() {
        journal.push_back(prefix + "again");
        // Asks again from inside its own callback, but not on the third call, so one request from
        // a test leads to three entries at most.
        if (++calls < 3) scheduleOnce(&Clock::again, 0);
    }
    // A reference, so that several clocks can share the fixture's list.
    std::vector<std::string>& journal;
    std::string prefix;
    int calls = 0;
};

class Timers : public testing::Stage {
protected:
    Scene& scene = show();
    std::vector<std::string> journal;
    // Declared last because members are initialised in order: the clock needs the scene to live in
    // and the journal to write to.
    Clock& clock = *scene.add(std::make_unique<Clock>(journal));
};

TEST_F(Timers, AskingAgainWhilePendingKeepsTheDueTime) {
    clock.scheduleOnce(&Clock::tick, 0.5f);
    seconds(0.3f);
    clock.scheduleOnce(&Clock::tick, 0.5f);  // Still pending: no second call, no new time.
    EXPECT_TRUE(clock.isScheduled(&Clock::tick));
    // Now 0.55 s after the first request and 0.25 s after the second. A restarted delay would not
    // be due before 0.8 s, so a tick here proves that the first time was kept.
    seconds(0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"tick"}));
    EXPECT_FALSE(clock.isScheduled(&Clock::tick));
    // Long enough for a second call to show up, had the repeated request queued one.
    seconds(1);
    EXPECT_EQ(journal.size(), 1u);

    clock.scheduleOnce(&Clock::tock, 0.5f);
    seconds(0.3f);
    clock.unschedule(&Clock::tock);  // Cancelling first and asking again sets a new time.
    clock.scheduleOnce(&Clock::tock, 0.5f);
    // This is 0.75 s after the cancelled request but only 0.45 s after the new one, so nothing may
    // have run yet; the next 0.1 s passes the 0.5 s mark.
    seconds(0.45f);
    EXPECT_EQ(journal.size(), 1u);
    seconds(0.1f);
    EXPECT_EQ(journal.back(), "tock");
}

TEST_F(Timers, OneShotCanAskForItselfAndDelayZeroIsTheNextFrame) {
    clock.scheduleOnce(&Clock::again, 0);
    EXPECT_TRUE(journal.empty());
    frames(1);
    EXPECT_EQ(journal.size(), 1u);
    frames(1);
    EXPECT_EQ(journal.size(), 2u);
    // Five frames add just one entry, because the third call does not ask again.
    frames(5);
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(Timers, DelayZeroAskedFromACallbackWaitsForTheNextFrameEvenInALongOne) {
    // A long frame is fed in as four steps: one call a frame, and time still passes for a delay asked meanwhile.
    const float longFrame = Director::kMostSteps * Director::kLongestStep;
    clock.scheduleOnce(&Clock::again, 0);
    const auto later = [this](float) { journal.emplace_back("later"); };
    // The inner request is made in the middle of the long frame. Its 0.04 s run out in the steps
    // that remain, so "later" still lands in the same frame.
    clock.scheduleOnce([this, later](float) { clock.scheduleOnce(later, 0.04f, "later"); }, 0, "asks");
    director().frame(longFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"again", "later"}));
    // "again" asked for itself during the first frame and had to wait for this one, although steps
    // were left over.
    director().frame(longFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"again", "later", "again"}));
}

TEST_F(Timers, RepeatsCountCallsAfterTheFirst) {
    // One first call and two repeats make three, after which the timer is no longer scheduled.
    clock.schedule(&Clock::tick, 0.1f, 2, 0.05f);
    seconds(1);
    EXPECT_EQ(journal.size(), 3u);
    EXPECT_FALSE(clock.isScheduled(&Clock::tick));
}

TEST_F(Timers, TimersDueTogetherRunInTheOrderAsked) {
    Clock& other = *scene.add(std::make_unique<Clock>(journal, "other "));
    // The two requests on this node have one from the other node between them, so running the
    // timers node by node would give a different order.
    other.scheduleOnce(&Clock::tock, 0.2f);
    clock.scheduleOnce(&Clock::tick, 0.2f);
    other.scheduleOnce(&Clock::tick, 0.2f);
    clock.scheduleOnce([this](float) { journal.emplace_back("named"); }, 0.2f, "named");
    seconds(0.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"other tock", "tick", "other tick", "named"}));
}

TEST_F(Timers, CancelAllTouchesThatNodeOnly) {
    Clock& child = *clock.add(std::make_unique<Clock>(journal, "child "));
    clock.scheduleOnce(&Clock::tick, 0.1f);
    child.scheduleOnce(&Clock::tick, 0.1f);
    // The child hangs below this clock, yet its timer must survive: cancelling does not reach down
    // the tree.
    clock.unscheduleAll();
    seconds(0.2f);
    EXPECT_EQ(journal, (std::vector<std::string>{"child tick"}));
}

TEST_F(Timers, WhatABuilderAsksWaitsForTheSceneAndDiesWithIt) {
    auto next = std::make_unique<Scene>();
    Clock& waiting = *next->add(std::make_unique<Clock>(journal));
    waiting.scheduleOnce(&Clock::tick, 0.1f);
    waiting.run(moveTo(0.1f, {50, 50}));
    // Five times the delay passes while the scene is not shown, and neither the timer nor the move
    // may advance.
    seconds(0.5f);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(waiting.position(), (Vec2{}));

    director().replaceScene(std::move(next));
    // The delay counts from when the scene starts running, so 0.2 s is enough for both the 0.1 s
    // timer and the 0.1 s move.
    seconds(0.2f);
    EXPECT_EQ(journal, (std::vector<std::string>{"tick"}));
    EXPECT_EQ(waiting.position(), (Vec2{50, 50}));

    waiting.scheduleOnce(&Clock::tock, 0.1f);
    // From here on the test reads only the journal, since the clock belonged to the scene just
    // replaced.
    director().replaceScene(std::make_unique<Scene>());
    seconds(0.5f);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(Timers, LongFrameIsFedInAsAFewShortSteps) {
    struct Counter : Node {
        void update(float seconds) override {
            ++calls;
            longest = std::max(longest, seconds);
            total += seconds;
        }
        int calls = 0;
        float longest = 0;
        float total = 0;
    };
    Counter& counter = *scene.add(std::make_unique<Counter>());
    counter.scheduleUpdate();
    director().frame(5.0f);
    EXPECT_LE(counter.longest, Director::kLongestStep + 1e-6f);
    // Of the five seconds handed in, at most the longest step times the most steps may reach the
    // node; the rest is dropped, not saved up. The small margins allow for float rounding.
    EXPECT_LE(counter.total, Director::kLongestStep * Director::kMostSteps + 1e-5f);
    EXPECT_GT(counter.calls, 1);

    director().pause();
    director().frame(kFrame);
    // Read after the paused frame, so the last check is about the frame after resuming: exactly
    // one update, with no catching up.
    const int before = counter.calls;
    director().resume();
    director().frame(kFrame);
    EXPECT_EQ(counter.calls, before + 1);
}

}  // namespace
}  // namespace engine
