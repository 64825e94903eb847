// Level 3 as a child plays it: from the town map into the food counter, one wrong food that flies back, then the
// foods each customer thinks of, dragged onto the plate, until the next-level button pulses.

#include <string>

#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "levels/level3/food_counter_scene.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "player.h"
#include "routes.h"
#include "toolkit/setting_panel.h"

namespace {

using engine::Vec2;
using playtest::Player;

constexpr int kFoodCounterLevel = 3;
constexpr float kOrderTimeout = 15;
constexpr float kDragSeconds = 0.6f;
constexpr float kGrown = 0.99f;
// The food rides above the finger, so the child aims the finger at the plate itself.
constexpr Vec2 kPlateAim{521, 280};

template <class Layer>
Layer* screen(Player& player) {
    engine::Scene* scene = player.scene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->children()) {
        if (auto* layer = dynamic_cast<Layer*>(child)) return layer;
    }
    return nullptr;
}

template <class Layer>
Layer& expect(Player& player, const char* name) {
    player.waitForScene(name);
    Layer* layer = screen<Layer>(player);
    if (!layer) player.fail(std::string("the scene ") + name + " has no screen of its kind");
    return *layer;
}

/// The middle of what the child sees of a node, in the window's design points.
Vec2 centreOf(const engine::Node& node) {
    const engine::Rect box = node.boundingBox();
    return node.parent() ? node.parent()->toWorld(box.centre()) : box.centre();
}

void waitForInput(Player& player) {
    player.waitUntil([&] { return engine::Director::current().events().isEnabled() && player.scene(); }, 10,
                     "the screen to take touches");
}

void toTheCounter(Player& player) {
    player.step("title");
    MainScreen& title = expect<MainScreen>(player, "MainScreen");
    waitForInput(player);
    player.waitUntil([&] { return title.playButton()->scale() >= 0.9f; }, 8, "the play button");
    player.tap(centreOf(*title.playButton()));
    player.step("the town map");
    LevelScreen& map = expect<LevelScreen>(player, "LevelScreen");
    waitForInput(player);
    player.tap(centreOf(*map.number(kFoodCounterLevel)));
}

/// The cloud has grown in with its order and the plate stands ready.
void waitForOrder(Player& player, phase3_foodview& counter) {
    player.waitUntil(
        [&] {
            return engine::Director::current().events().isEnabled() && counter.cloud()->scale() > kGrown &&
                   counter.plate()->scale() > kGrown && counter.plate()->runningActions() == 0;
        },
        kOrderTimeout, "the next order");
}

void dragToPlate(Player& player, phase3_foodview& counter, int item) {
    player.drag(centreOf(*counter.tableItem(item)), counter.toWorld(kPlateAim), kDragSeconds);
}

/// A food that the cloud does not show.
int wrongFood(Player& player, const phase3_foodview& counter) {
    for (int item = 1; item <= food_counter::kFoods; ++item) {
        bool shown = false;
        for (int k = 1; k <= counter.order().size; ++k) shown = shown || counter.cloudItem(k)->tag() == item;
        if (!shown) return item;
    }
    player.fail("every food is in the cloud");
}

void serveAWrongFood(Player& player, phase3_foodview& counter) {
    player.step("serve a food the customer did not think of");
    const int wrong = wrongFood(player, counter);
    const Vec2 home = counter.tableItem(wrong)->position();
    dragToPlate(player, counter, wrong);
    player.wait(0.5f);
    if (counter.servedCount() != 0 || counter.plateItem(wrong)->isVisible()) player.fail("a wrong food was served");
    if (counter.tableItem(wrong)->position() != home) player.fail("the wrong food did not fly home");
}

void serveTheOrder(Player& player, phase3_foodview& counter, int customer) {
    player.step("customer " + std::to_string(customer));
    waitForOrder(player, counter);
    const int done = counter.customersDone();
    // What the child sees: the pictures still standing in the cloud.
    for (int k = 1; k <= counter.order().size; ++k) {
        engine::Sprite* thought = counter.cloudItem(k);
        if (!thought->isVisible() || thought->scale() <= 0) continue;
        const int served = counter.servedCount();
        dragToPlate(player, counter, thought->tag());
        if (counter.servedCount() != served + 1) player.fail("food " + std::to_string(thought->tag()) + " missed");
        player.wait(0.6f);
    }
    if (counter.customersDone() != done + 1) player.fail("the customer was not served");
}

const playtest::RouteEntry route("level3", [](Player& player) {
    toTheCounter(player);
    player.step("the food counter");
    phase3_foodview& counter = expect<phase3_foodview>(player, "phase3_foodview");
    waitForOrder(player, counter);
    player.shot("start");
    serveAWrongFood(player, counter);
    for (int customer = 1; customer <= phase3_foodview::kCustomersToServe; ++customer) {
        serveTheOrder(player, counter, customer);
        if (customer == 4) player.shot("mid-play");
    }
    player.step("the next-level button");
    engine::MenuItem* next = counter.settingPanel()->button(SettingPanel::kNextLevel);
    player.waitUntil([&] { return next->scale() > 0.5f && next->runningActions() > 0; }, 3, "the pulsing button");
    player.wait(5);
    if (counter.progressBar()->percentage() < 100) player.fail("the bar is not full");
    player.shot("end");
});

}  // namespace
