/*
 * Feeds touches and keys to the director and compares what listeners and menus make of them.
 * Listeners write the events they get, with their points, into one list, so a comparison covers
 * order, position and missing events together. Moves are held until a frame runs, so tests step
 * frames where a move has to arrive. The menu tests build on the same fixture and record taps in a
 * list of their own.
 */
#include "engine/input/event_dispatcher.h"

#include <string>
#include <vector>

#include "engine/scene/menu.h"
#include "engine/stage.h"

namespace engine {
namespace {

class Input : public testing::Stage {
protected:
    Scene& scene = show();
    std::vector<std::string> heard;

    // A listener on a new child of the scene that writes down every event with its point.
    Node& listening(const std::string& name, int z = 0, bool claims = true, bool swallows = false) {
        Node& node = *scene.add(std::make_unique<Node>(), z);
        TouchListener listener;
        listener.swallows = swallows;
        listener.onBegan = [this, name, claims](const Touch& t) {
            // Written down before the answer is given, so a listener that declines still shows
            // that it was asked.
            heard.push_back(name + " began " + where(t.location));
            // Declining means that this listener hears nothing more of that finger.
            return claims;
        };
        listener.onMoved = [this, name](const Touch& t) { heard.push_back(name + " moved " + where(t.location)); };
        listener.onEnded = [this, name](const Touch& t) { heard.push_back(name + " ended " + where(t.location)); };
        director().events().addTouch(node, std::move(listener));
        return node;
    }
    static std::string where(Vec2 point) {
        // The cast drops fractions, so points in these tests are whole numbers.
        return std::to_string(static_cast<int>(point.x)) + "," + std::to_string(static_cast<int>(point.y));
    }
    void finger(TouchPhase phase, int id, Vec2 point) { director().touch(phase, id, point); }
};

TEST_F(Input, OneFingerAtATimeAndARestingFingerGivesWay) {
    listening("scene");
    finger(TouchPhase::began, 1, {10, 10});
    seconds(0.3f);
    finger(TouchPhase::began, 2, {50, 50});  // The first landed just now: ignored.
    finger(TouchPhase::moved, 2, {60, 60});
    finger(TouchPhase::ended, 2, {60, 60});
    finger(TouchPhase::moved, 1, {20, 20});
    // Delivers the move, which also restarts the time the first finger must rest. At 0.45 s a new
    // finger is still refused, and at about 0.65 s it is accepted.
    frames(1);
    seconds(0.45f);
    finger(TouchPhase::began, 3, {70, 70});  // Moved within 0.5 s: still ignored.
    seconds(0.2f);
    finger(TouchPhase::began, 4, {90, 90});  // At rest: the first ends where it lies.
    // No handler for cancelling is set, and the cancelled touch is expected to arrive as an ended
    // one.
    finger(TouchPhase::cancelled, 4, {95, 95});
    EXPECT_EQ(heard, (std::vector<std::string>{"scene began 10,10", "scene moved 20,20", "scene ended 20,20",
                                               "scene began 90,90", "scene ended 95,95"}));
}

TEST_F(Input, AtMostOneMoveAFrame) {
    listening("scene");
    finger(TouchPhase::began, 1, {0, 0});
    for (int x = 1; x <= 5; ++x) finger(TouchPhase::moved, 1, {static_cast<float>(x), 0});
    // Of five waiting moves only the newest is delivered, and the second frame has none left to
    // give.
    frames(1);
    frames(1);
    finger(TouchPhase::moved, 1, {8, 0});
    // Lifting in the same frame drops the waiting move to 8, and the end carries its own point.
    finger(TouchPhase::ended, 1, {9, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"scene began 0,0", "scene moved 5,0", "scene ended 9,0"}));
}

TEST_F(Input, FrontMostFirstAndOnlyASwallowerStopsTheRest) {
    listening("back", -1);
    // Has the same z as the one added after it. The later one lies in front and is asked first.
    listening("early", 2, false);
    listening("late", 2);
    finger(TouchPhase::began, 1, {0, 0});
    finger(TouchPhase::ended, 1, {0, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"late began 0,0", "early began 0,0", "back began 0,0", "late ended 0,0",
                                               "back ended 0,0"}));
    heard.clear();
    // Sits between the front pair and the back one. It claims and swallows, so the touch does not
    // get as far as the back.
    listening("menu", 1, true, true);
    finger(TouchPhase::began, 2, {0, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"late began 0,0", "early began 0,0", "menu began 0,0"}));
}

TEST_F(Input, WhileOffEverythingIsDroppedButAFingerStillDownResumes) {
    listening("scene");
    finger(TouchPhase::began, 1, {0, 0});
    director().events().setEnabled(false);
    // Dropped for good: it is not delivered when input comes back on.
    finger(TouchPhase::moved, 1, {5, 0});
    frames(1);
    director().events().setEnabled(true);
    finger(TouchPhase::moved, 1, {7, 0});
    frames(1);
    director().events().setEnabled(false);
    // The listener gets no ended event for this lift, but the dispatcher must still forget the
    // finger, or the next one would be refused as a second finger.
    finger(TouchPhase::ended, 1, {8, 0});
    director().events().setEnabled(true);
    finger(TouchPhase::began, 2, {9, 9});  // The lift was noticed: a new finger begins at once.
    EXPECT_EQ(heard, (std::vector<std::string>{"scene began 0,0", "scene moved 7,0", "scene began 9,9"}));
}

TEST_F(Input, KeysGoToRunningListenersOnlyWhileInputIsOn) {
    std::vector<int> codes;
    Node& node = *scene.add(std::make_unique<Node>());
    director().events().addKey(node, {[&](int code) { codes.push_back(code); }});
    auto offStage = std::make_unique<Node>();
    // This node is not in the scene and so is not running. A -1 in the list would mean that it was
    // called all the same.
    director().events().addKey(*offStage, {[&](int) { codes.push_back(-1); }});
    director().keyReleased(kBackKey);
    director().events().setEnabled(false);
    director().keyReleased(kBackKey);
    EXPECT_EQ(codes, (std::vector<int>{kBackKey}));
}

class Menus : public Input {
protected:
    // Lies at z 5, in front of the listeners the tests add at 0, and so gets touches before them.
    Menu& menu = *scene.add(Menu::create(), 5);
    std::vector<std::string> tapped;
    MenuItem& item(const std::string& name, Vec2 at) {
        MenuItem& added =
            *menu.addItem(menuItemImage("ball.png", "tall.png", [this, name](MenuItem&) { tapped.push_back(name); }));
        added.setPosition(at);
        return added;
    }
    void tap(Vec2 at, Vec2 liftAt) {
        finger(TouchPhase::began, 1, at);
        finger(TouchPhase::moved, 1, liftAt);
        // Lets the move reach the menu before the finger lifts, so that the release is judged with
        // the finger already at its new place.
        frames(1);
        finger(TouchPhase::ended, 1, liftAt);
        seconds(0.6f);
    }
};

TEST_F(Menus, ActOnReleaseOverTheLastAddedItemAndSwallow) {
    listening("scene");
    item("under", {100, 100});
    MenuItem& top = item("top", {110, 100});
    // Both items cover this point, and the one added last must win. Pressing selects it, but its
    // callback waits for the release.
    finger(TouchPhase::began, 1, {105, 100});
    EXPECT_TRUE(top.isSelected());
    EXPECT_TRUE(tapped.empty());
    finger(TouchPhase::ended, 1, {105, 100});
    EXPECT_EQ(tapped, (std::vector<std::string>{"top"}));
    EXPECT_FALSE(top.isSelected());
    // The menu has swallowed the touch, so the listener behind it heard nothing.
    EXPECT_TRUE(heard.empty());

    seconds(0.6f);
    tap({110, 100}, {300, 300});  // Lifted away from it: nothing.
    top.setEnabled(false);
    tap({115, 100}, {115, 100});  // Disabled: the one under it takes the tap.
    EXPECT_EQ(tapped, (std::vector<std::string>{"top", "under"}));
}

TEST_F(Menus, NothingUnderAHiddenAncestorAndNoItemStaysPressed) {
    listening("scene");
    MenuItem& button = item("button", {100, 100});
    // Hides the menu through its parent. The menu must then let the touch pass to the listener,
    // which hears it although the scene is hidden.
    scene.setVisible(false);
    tap({100, 100}, {100, 100});
    EXPECT_TRUE(tapped.empty());
    EXPECT_EQ(heard.front(), "scene began 100,100");
    scene.setVisible(true);
    heard.clear();

    finger(TouchPhase::began, 1, {100, 100});
    // Input goes off while the button is held down. The release must clear the pressed look
    // without counting as a tap.
    director().events().setEnabled(false);
    finger(TouchPhase::ended, 1, {100, 100});
    EXPECT_FALSE(button.isSelected());
    EXPECT_TRUE(tapped.empty());

    // An item scaled to nothing has no area to hit, even at its own position.
    button.setScale(0);
    director().events().setEnabled(true);
    tap({100, 100}, {100, 100});
    EXPECT_TRUE(tapped.empty());
}

}  // namespace
}  // namespace engine
