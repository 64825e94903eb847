#include "route_helpers.h"

#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"

namespace playtest {

engine::Vec2 centreOf(const engine::Node& node) {
    const engine::Rect box = node.boundingBox();
    return node.parent() ? node.parent()->toWorld(box.centre()) : box.centre();
}

bool takesTouches(Player& player) {
    return engine::Director::current().events().isEnabled() && player.scene();
}

void waitForInput(Player& player, float timeout) {
    player.waitUntil([&] { return takesTouches(player); }, timeout, "the screen to take touches");
}

}  // namespace playtest
