#pragma once

// What every route asks of the running game: which screen it shows, where the child sees a thing, and whether it
// takes touches yet.

#include <functional>

#include "engine/core/geometry.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "player.h"
#include "toolkit/screen.h"

namespace playtest {

/// The running scene's screen layer, if it is a Layer.
template <class Layer>
Layer* screen(Player& player) {
    engine::Scene* scene = player.scene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->children()) {
        if (auto* layer = dynamic_cast<Layer*>(child)) return layer;
    }
    return nullptr;
}

/// The same screen layer still runs, and no change is about to take it away.
template <class Layer>
bool still(Player& player, const Layer& layer) {
    return screen<Layer>(player) == &layer && !sceneChangeUnderway();
}

/// The middle of what the child sees of a node: its box in its parent, carried into the window's design points.
engine::Vec2 centreOf(const engine::Node& node);

/// Input is on.
bool inputOn();

/// A scene runs and input is on.
bool takesTouches(Player& player);

/// Plays on until `done` holds or `seconds` have passed, and says which; random play may take the game elsewhere
/// meanwhile.
bool waitFor(Player& player, const std::function<bool()>& done, float seconds);

/// Waits until the running screen takes touches; fails the route after `timeout` seconds.
void waitForInput(Player& player, float timeout);

/// Plays on until one screen has stayed for 2.5 s, which outlasts a chosen level's wait and its iris; fails the route
/// when the screens keep changing by themselves.
void waitForStillScreen(Player& player);

}  // namespace playtest
