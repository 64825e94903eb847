/*
 * Questions and waits that routes share, built on Player's own waits. waitForInput() and
 * waitForStillScreen() fail the route when time runs out, while waitFor() leaves that decision to
 * its caller.
 */
#include "route_helpers.h"

#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"

namespace playtest {

engine::Vec2 centreOf(const engine::Node& node) {
    const engine::Rect box = node.boundingBox();
    // A node without a parent has a box that needs no conversion.
    return node.parent() ? node.parent()->toWorld(box.centre()) : box.centre();
}

bool inputOn() {
    return engine::Director::current().events().isEnabled();
}

bool takesTouches(Player& player) {
    return inputOn() && player.scene();
}

bool waitFor(Player& player, const std::function<bool()>& done, float seconds) {
    for (float waited = 0; waited < seconds && !done(); waited += Player::kStep) player.wait(Player::kStep);
    // Asked once more because the last frame played may have fulfilled it.
    return done();
}

void waitForInput(Player& player, float timeout) {
    player.waitUntil([&] { return takesTouches(player); }, timeout, "the screen to take touches");
}

void waitForStillScreen(Player& player) {
    constexpr int kTries = 25;
    constexpr float kSceneTimeout = 8;
    constexpr float kStill = 2.5f;  // A chosen level waits 1 s, then its iris takes 1 s.
    for (int tries = 0; tries < kTries; ++tries) {
        player.waitUntil([&] { return player.scene() != nullptr; }, kSceneTimeout, "a scene");
        const engine::Scene* before = player.scene();
        player.wait(kStill);
        // The same scene before and after counts as still. Otherwise the 2.5 s start over with the
        // new scene, up to 25 times.
        if (player.scene() == before) return;
    }
    player.fail("the screens kept changing by themselves");
}

}  // namespace playtest
