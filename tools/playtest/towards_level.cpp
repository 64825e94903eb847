/*
 * Chooses one input per call from what is on screen: the popup is tested first, then the town map,
 * then the title, and the back key serves everything else. Nothing is kept between calls, so a
 * caller repeats it until the level runs.
 */
#include "towards_level.h"

#include <string>

#include "engine/scene/sprite.h"
#include "globals/menus.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "route_helpers.h"

namespace playtest {

namespace {

constexpr float kGrown = 0.9f;
constexpr float kPlayButtonTimeout = 8;

}  // namespace

void stepTowardsLevel(Player& player, int level) {
    if (isMultiLanguagePopupOpen) {
        player.step("close the language popup");
        player.back();
    } else if (auto* map = screen<LevelScreen>(player)) {
        player.step("choose level " + std::to_string(level) + " on the town map");
        player.tap(centreOf(*map->number(level)));
    } else if (auto* title = screen<MainScreen>(player)) {
        player.step("play from the title");
        // The screen is compared before the button is read, so a title that has gone is not
        // dereferenced.
        player.waitUntil([&] { return screen<MainScreen>(player) != title || title->playButton()->scale() >= kGrown; },
                         kPlayButtonTimeout, "the play button");
        if (screen<MainScreen>(player) == title) player.tap(centreOf(*title->playButton()));
    } else {
        player.step("back from " + player.sceneName());
        player.back();
    }
}

}  // namespace playtest
