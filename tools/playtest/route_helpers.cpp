#include "route_helpers.h"

#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"

namespace playtest {

engine::Vec2 centreOf(const engine::Node& node) {
    const engine::Rect box = node.boundingBox();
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
    return done();
}

void waitForInput(Player& player, float timeout) {
    player.waitUntil([&] { return takesTouches(player); }, timeout, "the screen to take touches");
}

}  // namespace playtest
