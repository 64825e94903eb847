#pragma once

// The way a child gets back to a level from wherever random play left the game.

#include "engine/scene/scene.h"
#include "globals/menus.h"
#include "player.h"
#include "route_helpers.h"
#include "toolkit/screen.h"

namespace playtest {

/// One step from the running screen nearer to `level`: the language popup closed, play on the title, the level's
/// number on the town map, the back key anywhere else. What comes next is the caller's to wait for.
void stepTowardsLevel(Player& player, int level);

/// Steps towards `level` until its screen `Layer` runs, and gives it; null when `steps` steps did not bring it
/// (random play may take the game elsewhere on the way). A step that the screen does not answer is taken again.
template <class Layer>
Layer* stepIntoLevel(Player& player, int level, int steps = 40) {
    constexpr float kSettle = 15;
    for (int step = 0; step < steps; ++step) {
        waitFor(
            player, [&] { return player.scene() && !sceneChangeUnderway(); }, kSettle);
        if (auto* layer = screen<Layer>(player)) return layer;
        waitFor(
            player, [&] { return takesTouches(player) && !sceneChangeUnderway(); }, kSettle);
        if (auto* layer = screen<Layer>(player)) return layer;
        if (isMultiLanguagePopupOpen) {  // Closing the popup leaves the screen as it is.
            stepTowardsLevel(player, level);
            waitFor(
                player, [] { return !isMultiLanguagePopupOpen; }, kSettle);
            continue;
        }
        const engine::Scene* before = player.scene();
        stepTowardsLevel(player, level);
        // The next scene may be built where the last one was, so a change is also seen in the iris between them.
        bool changed = false;
        waitFor(
            player,
            [&] {
                changed = changed || sceneChangeUnderway() || player.scene() != before;
                return changed && player.scene();
            },
            kSettle);
    }
    return nullptr;
}

}  // namespace playtest
