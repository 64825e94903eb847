// Level 3 as a child plays it: from the town map into the food counter, one wrong food that flies back, then the
// foods each customer thinks of, dragged onto the plate, until the next-level button pulses. Wherever the monkey
// leaves the game, the route finds its way back to the counter and serves on from there.

#include <string>

#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "levels/level3/food_counter_scene.h"
#include "player.h"
#include "route_helpers.h"
#include "routes.h"
#include "routes/levels.h"
#include "toolkit/screen.h"
#include "toolkit/setting_panel.h"
#include "towards_level.h"

namespace {

using engine::Vec2;
using playtest::centreOf;
using playtest::Player;
using playtest::screen;
using playtest::takesTouches;

constexpr int kFoodCounterLevel = 3;
constexpr float kOrderTimeout = 15;
constexpr float kDragSeconds = 0.6f;
constexpr float kGrown = 0.99f;
constexpr int kMostVisits = 40;  // The monkey gets a round on every screen it reaches, some rounds in all.
// The food rides above the finger, so the child aims the finger at the plate itself.
constexpr Vec2 kPlateAim{521, 280};

/// The counter that is running: reached again if the monkey took the game elsewhere.
phase3_foodview& theCounter(Player& player) {
    if (auto* counter = playtest::stepIntoLevel<phase3_foodview>(player, kFoodCounterLevel, kMostVisits))
        return *counter;
    player.fail("the food counter could not be reached");
}

/// The cloud has grown in with its order and the plate stands ready; false when the counter is gone.
bool waitForOrder(Player& player, const phase3_foodview* counter) {
    player.waitUntil(
        [&] {
            return screen<phase3_foodview>(player) != counter ||
                   (takesTouches(player) && counter->thinkingCloud()->scale() > kGrown &&
                    counter->servingPlate()->scale() > kGrown && counter->servingPlate()->runningActions() == 0);
        },
        kOrderTimeout, "the next order");
    return screen<phase3_foodview>(player) == counter;
}

void dragToPlate(Player& player, phase3_foodview& counter, int item) {
    player.drag(centreOf(*counter.tableItem(item)), counter.toWorld(kPlateAim), kDragSeconds);
}

/// A food that the cloud does not show.
int wrongFood(Player& player, const phase3_foodview& counter) {
    for (int item = 1; item <= food_counter::kFoods; ++item) {
        if (!counter.order().contains(item)) return item;
    }
    player.fail("every food is in the cloud");
}

/// Tries a food that is not wanted; false when the counter went away meanwhile.
bool serveAWrongFood(Player& player, phase3_foodview& counter) {
    player.step("serve a food the customer did not think of");
    const int wrong = wrongFood(player, counter);
    const Vec2 home = counter.tableItem(wrong)->position();
    const int served = counter.servedCount();
    dragToPlate(player, counter, wrong);
    player.wait(0.5f);
    if (screen<phase3_foodview>(player) != &counter) return false;
    if (counter.servedCount() != served || counter.plateItem(wrong)->isVisible())
        player.fail("a wrong food was served");
    if (engine::distance(counter.tableItem(wrong)->position(), home) > 1)
        player.fail("the wrong food did not fly home");
    return true;
}

/// Serves what the cloud shows; false when the counter went away meanwhile.
bool serveTheOrder(Player& player, phase3_foodview& counter) {
    player.step("customer " + std::to_string(counter.customersDone() + 1));
    if (!waitForOrder(player, &counter)) return false;
    const int done = counter.customersDone();
    player.shot("customer " + std::to_string(done + 1));
    // What the child sees: the pictures still standing in the cloud.
    for (int k = 1; k <= counter.order().size; ++k) {
        engine::Sprite* thought = counter.cloudItem(k);
        if (!thought->isVisible() || thought->scale() <= 0) continue;
        const int item = thought->tag();
        const int served = counter.servedCount();
        dragToPlate(player, counter, item);
        if (screen<phase3_foodview>(player) != &counter) return false;
        if (counter.servedCount() != served + 1) player.fail("food " + std::to_string(item) + " missed the plate");
        player.wait(0.6f);
        if (screen<phase3_foodview>(player) != &counter) return false;
    }
    if (counter.customersDone() != done + 1) player.fail("the customer was not served");
    return true;
}

void playTheLevel(Player& player) {
    bool refused = false;
    bool shotMidPlay = false;
    for (int visit = 0; visit < kMostVisits; ++visit) {
        phase3_foodview& counter = theCounter(player);
        player.step("the food counter");
        if (!waitForOrder(player, &counter)) continue;
        if (!refused) {
            player.shot("start");
            if (!serveAWrongFood(player, counter)) continue;
            refused = true;
        }
        while (counter.customersDone() < phase3_foodview::kCustomersToServe && serveTheOrder(player, counter)) {
            if (counter.customersDone() == 4 && !shotMidPlay) {
                player.shot("mid-play");
                shotMidPlay = true;
            }
        }
        if (screen<phase3_foodview>(player) != &counter) continue;

        player.step("the next-level button");
        engine::MenuItem* next = counter.settingPanel()->button(SettingPanel::kNextLevel);
        player.waitUntil([&] { return next->scale() > 0.5f && next->runningActions() > 0; }, 3, "the pulsing button");
        player.wait(5);
        if (counter.progressBar()->percentage() < 100) player.fail("the bar is not full");
        player.shot("end");
        return;
    }
    player.fail("the monkey kept taking the game away from the counter");
}

const playtest::RouteEntry route("level3", playTheLevel);

}  // namespace

namespace playtest {

void playLevel3(Player& player) {
    playTheLevel(player);
}

}  // namespace playtest
