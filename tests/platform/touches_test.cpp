/*
 * Drives the translation of mouse and finger events into game touches, and compares what reaches a
 * recording game with the expected list. Positions go in as fractions of the window, with y down,
 * and come out in a 1024 by 768 space with y up. The tests build on one another's rules: mapping
 * first, then numbering, then cancelling, and last a mouse press that has to be found by asking
 * for the button's state.
 */
#include "platform/touches.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::TouchPhase;

struct Touch {
    TouchPhase phase;
    int finger;
    engine::Vec2 point;
    // Compares coordinates exactly, so the recorded positions come from fractions such as 0.25 and
    // 0.75 that floats hold without rounding.
    bool operator==(const Touch&) const = default;
};

// Remembers the touches it is given and nothing else.
class TouchLog : public engine::Application {
public:
    void launched() override {}
    void frame(float) override {}
    void draw() override {}
    void touch(TouchPhase phase, int finger, engine::Vec2 point) override { touches.push_back({phase, finger, point}); }
    void keyReleased(int) override {}
    void acceleration(float, float, float) override {}
    void enteredBackground() override {}
    void enteredForeground() override {}
    void resized(engine::Size) override {}
    bool finished() const override { return false; }

    std::vector<Touch> touches;
};

TEST(Touches, TheWindowMapsOntoDesignPointsWithYUp) {
    const struct {
        float x, y;
        engine::Vec2 expected;
    } cases[] = {
        {0, 0, {0, 768}},     {1, 1, {1024, 0}},     {0.5f, 0.5f, {512, 384}},
        {0.25f, 1, {256, 0}}, {-0.2f, 1.5f, {0, 0}}, {2, -1, {1024, 768}},
    };
    for (const auto& [x, y, expected] : cases) EXPECT_EQ(platform::Touches::toDesign(x, y), expected) << x << "," << y;
}

TEST(Touches, TheMouseIsFingerZeroAndOnlyWhileItsButtonIsDown) {
    TouchLog game;
    platform::Touches touches(game);
    touches.mouse(TouchPhase::moved, 0.1f, 0.1f);  // Hovering is not touching.
    touches.mouse(TouchPhase::ended, 0.1f, 0.1f);
    touches.mouse(TouchPhase::began, 0.5f, 0.5f);
    touches.mouse(TouchPhase::began, 0.6f, 0.5f);  // A second button on the same pointer.
    touches.mouse(TouchPhase::moved, 0.75f, 0.5f);
    touches.mouse(TouchPhase::ended, 0.75f, 0.5f);
    touches.mouse(TouchPhase::moved, 0.8f, 0.5f);
    // Seven events leave three touches: the move and lift before the press, the second press and
    // the move after the lift are all dropped.
    EXPECT_EQ(game.touches, (std::vector<Touch>{{TouchPhase::began, 0, {512, 384}},
                                                {TouchPhase::moved, 0, {768, 384}},
                                                {TouchPhase::ended, 0, {768, 384}}}));
}

TEST(Touches, FingersTakeTheLowestFreeNumberFromOne) {
    TouchLog game;
    platform::Touches touches(game);
    touches.finger(9001, TouchPhase::began, 0, 0);
    touches.finger(42, TouchPhase::began, 0, 0);
    touches.finger(9001, TouchPhase::ended, 0, 0);
    touches.finger(7, TouchPhase::began, 0, 0);    // Takes the freed 1.
    touches.finger(8, TouchPhase::began, 0, 0);    // 1 and 2 are taken.
    touches.finger(555, TouchPhase::moved, 0, 0);  // Never landed.
    std::vector<int> fingers;
    for (const Touch& touch : game.touches) fingers.push_back(touch.finger);
    // Finger 9001 gets 1 and 42 gets 2; the lift of 9001 still carries 1, which 7 then reuses, and
    // 8 gets 3. The move of 555 adds no entry.
    EXPECT_EQ(fingers, (std::vector<int>{1, 2, 1, 1, 3}));
}

TEST(Touches, GoingAwayCancelsWhatIsDownWhereItLastWas) {
    TouchLog game;
    platform::Touches touches(game);
    touches.mouse(TouchPhase::began, 0.5f, 0.5f);
    touches.finger(3, TouchPhase::began, 0.25f, 0);
    touches.finger(3, TouchPhase::moved, 0.25f, 0.5f);
    // Drops the began and moved entries, so that the comparison below sees the cancellations
    // alone.
    game.touches.clear();

    // No position is passed, so the last one seen must be remembered: finger 3 landed at height
    // 768 but is cancelled at 384, where it moved.
    touches.cancelAll();
    EXPECT_EQ(game.touches,
              (std::vector<Touch>{{TouchPhase::cancelled, 0, {512, 384}}, {TouchPhase::cancelled, 1, {256, 384}}}));
    // Their lifts afterwards belong to touches that have ended.
    game.touches.clear();
    touches.mouse(TouchPhase::ended, 0.5f, 0.5f);
    touches.finger(3, TouchPhase::ended, 0.25f, 0.5f);
    // Nothing is down any more, so cancelling twice must not report the same touches again.
    touches.cancelAll();
    EXPECT_TRUE(game.touches.empty());
}

TEST(Touches, APressThatTheEventsSwallowAfterAReleaseLostWhileAwayStillBegins) {
    TouchLog game;
    platform::Touches touches(game);
    int asked = 0;
    bool reallyHeld = true;
    // Stands in for asking the system about the real button; it captures by reference, so changing
    // reallyHeld alters later answers.
    const auto pointer = [&] {
        ++asked;
        return reallyHeld;
    };
    touches.mouse(TouchPhase::began, 0.5f, 0.5f);
    touches.checkMouseButton(true, pointer, 0.5f, 0.5f);
    EXPECT_EQ(asked, 0) << "a mouse down here is not asked after";
    touches.cancelAll();  // The window goes away with the button held, and it is let go there.
    reallyHeld = false;
    // Reports nothing itself, but this is where the lost release shows: the events say held while
    // the pointer says up. Without this step the next check would look like a press merely held
    // on.
    touches.checkMouseButton(true, pointer, 0.5f, 0.5f);  // The events still hold it.
    reallyHeld = true;
    touches.checkMouseButton(true, pointer, 0.25f, 0.5f);  // Pressed again, and no event says so.
    // The same state once more must not begin a second touch.
    touches.checkMouseButton(true, pointer, 0.25f, 0.5f);
    touches.mouse(TouchPhase::moved, 0.5f, 0.25f);
    touches.mouse(TouchPhase::ended, 0.5f, 0.25f);  // Its release is told.
    touches.checkMouseButton(false, pointer, 0.5f, 0.25f);
    EXPECT_EQ(game.touches, (std::vector<Touch>{{TouchPhase::began, 0, {512, 384}},
                                                {TouchPhase::cancelled, 0, {512, 384}},
                                                {TouchPhase::began, 0, {256, 384}},
                                                {TouchPhase::moved, 0, {512, 576}},
                                                {TouchPhase::ended, 0, {512, 576}}}));

    // A press that the window did not take while it was away, held on: no release was lost, nothing begins.
    game.touches.clear();
    // Events and pointer agree that the button is down, and no check has found them at odds since
    // the last release.
    touches.checkMouseButton(true, pointer, 0.5f, 0.5f);
    EXPECT_TRUE(game.touches.empty());
}

}  // namespace
