// Level 6 as a child plays it: from the town map into the recycling yard, two truckloads of waste sorted into their
// machines by the colour the child sees, the machines switched on, the goods loaded into the trolley, until the
// next-level button pulses. One piece goes to the wrong machine first and must come back.

#include <cmath>
#include <string>
#include <string_view>

#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "globals/menus.h"
#include "levels/level6/recycling_rules.h"
#include "levels/level6/recycling_scene.h"
#include "menus/main_screen.h"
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
using playtest::stepTowardsLevel;
using playtest::takesTouches;

constexpr int kLevel = 6;
constexpr float kLevelTimeout = 240;
constexpr float kDragSeconds = 0.8f;
// Where the child aims: the middle of each machine's mouth, and of the trolley's basket.
constexpr Vec2 kMouths[] = {{}, {171, 609}, {494, 614}, {819, 615}};
constexpr Vec2 kBasket{720, 327};
// A carried piece hangs above the finger: waste by 50 + 110 / 1.5, goods by 50 + 55.
constexpr float kWasteLift = 50 + 110 / 1.5f;
constexpr float kGoodsLift = 105;
constexpr Vec2 kOrangeMachine{520, 650};

bool nextLevelPulses(const Phase6& yard) {
    const engine::MenuItem& next = *yard.settingPanel()->button(SettingPanel::kNextLevel);
    return next.isEnabled() && next.runningActions() > 0 && next.scale() > 0;
}

/// Drags a piece to where its lift puts it on `target` (the layer's points), and lets go.
void carry(Player& player, const Phase6& yard, const engine::Node& piece, Vec2 target, float lift) {
    player.drag(centreOf(piece), yard.toWorld({target.x, target.y - lift}), kDragSeconds);
}

/// Each yard the route plays in is renamed for its visit. A yard is built with its class name, so a yard that
/// still carries it is a new one, even where it took the old one's place in memory.
constexpr std::string_view kVisit = "visit ";

bool isVisited(const Phase6& yard) {
    return yard.name().starts_with(kVisit);
}

/// The yard that the route is playing in is still the running one. The monkey may take the game away and back
/// during a drag, and a new yard can take the old one's place in memory.
bool stillIn(Player& player, const Phase6& yard) {
    const Phase6* running = screen<Phase6>(player);
    return running == &yard && isVisited(*running) && !sceneChangeUnderway();
}

Phase6* currentYard(Player& player) {
    static int visits = 0;
    Phase6* yard = screen<Phase6>(player);
    if (yard && !isVisited(*yard)) yard->setName(std::string(kVisit) + std::to_string(++visits));
    return yard;
}

void wrongMachineFirst(Player& player, Phase6& yard, int blueCode) {
    player.step("carry blue waste to the orange machine");
    const engine::Sprite& blue = *yard.truckItem(blueCode);
    const Vec2 before = blue.position();
    const int dropped = yard.dropped();
    carry(player, yard, blue, kOrangeMachine, kWasteLift);
    if (!stillIn(player, yard)) return;
    if (yard.isAccepted(&blue) || yard.dropped() != dropped) player.fail("the orange machine took blue waste");
    if (std::abs(blue.position().x - before.x) > 3 || std::abs(blue.position().y - before.y) > 3 ||
        yard.held() != recycling::kNothingHeld)
        player.fail("the blue waste did not come back to the truck");
}

/// One step of play from whatever state the yard is in; false when there is nothing to do yet.
bool playOneStep(Player& player, Phase6& yard, bool& wrongMoveMade) {
    if (!yard.itemsLocked()) {
        for (int code = 1; code <= recycling::kTruckItems; ++code) {
            const engine::Sprite* item = yard.truckItem(code);
            if (!item || yard.isAccepted(item)) continue;
            if (!wrongMoveMade && recycling::machineOfItem(code) == recycling::kBlue) {
                wrongMachineFirst(player, yard, code);
                wrongMoveMade = stillIn(player, yard);
                player.shot("wrong machine");
                return true;
            }
            player.step("sort waste " + std::to_string(code) + " of round " + std::to_string(yard.rounds() + 1));
            const int before = yard.dropped();
            carry(player, yard, *item, kMouths[recycling::machineOfItem(code)], kWasteLift);
            if (stillIn(player, yard) && yard.dropped() != before + 1)
                player.fail("its machine did not take the waste");
            return true;
        }
    }
    if (yard.lampsOpen()) {
        for (int k = 1; k <= 3; ++k) {
            const engine::Sprite& lamp = *yard.lampSprite(k);
            if (lamp.opacity() != 255) continue;
            player.step("switch on machine " + std::to_string(k));
            player.tap(centreOf(lamp));
            if (stillIn(player, yard) && lamp.opacity() == 255) player.fail("the lamp did not switch its machine on");
            if (k == 2) player.shot("machines");
            return true;
        }
    }
    if (yard.lampSprite(1)->opacity() == 253) {
        for (int k = 1; k <= 3; ++k) {
            const engine::Sprite* goods = yard.productSprite(k);
            if (!goods || goods->opacity() != 255) continue;
            player.step("load product " + std::to_string(k) + " into the trolley");
            carry(player, yard, *goods, kBasket, kGoodsLift);
            if (stillIn(player, yard) && goods->opacity() != 254) player.fail("the trolley did not take the product");
            if (k == 2 && yard.rounds() == 0) player.shot("loading");
            return true;
        }
    }
    return false;
}

/// From wherever the game is (the monkey may have left the yard), one step nearer to it.
void headForTheYard(Player& player) {
    if (!takesTouches(player)) {
        player.wait(0.25f);
        return;
    }
    // The popup closes at once; the title's iris takes a moment, the next screen after the map or the back key longer.
    const float settling = isMultiLanguagePopupOpen ? 0.5f : screen<MainScreen>(player) ? 1.0f : 1.5f;
    stepTowardsLevel(player, kLevel);
    player.wait(settling);
}

void playTheYard(Player& player) {
    bool wrongMoveMade = false;
    bool shotMidPlay = false;
    for (float played = 0; played < kLevelTimeout; played += 0.25f) {
        Phase6* yard = currentYard(player);
        if (sceneChangeUnderway()) {
            player.wait(0.25f);
            continue;
        }
        if (!yard) {
            headForTheYard(player);
            continue;
        }
        if (nextLevelPulses(*yard)) {
            if (!wrongMoveMade) player.fail("no waste was ever carried to the wrong machine");
            return;
        }
        if (!playOneStep(player, *yard, wrongMoveMade)) {
            player.wait(0.25f);
        } else if (!shotMidPlay && stillIn(player, *yard) && yard->rounds() == 0 && yard->dropped() == 4) {
            player.shot("mid play");
            shotMidPlay = true;
        }
    }
    player.fail("the next-level button never pulsed");
}

void playTheLevel(Player& player) {
    playTheYard(player);
    player.step("the next-level button pulses");
    player.wait(1);
    Phase6* yard = screen<Phase6>(player);
    if (!yard || yard->settingPanel()->button(SettingPanel::kNextLevel)->scale() < 0.5f)
        player.fail("the next-level button did not grow in");
}

const playtest::RouteEntry route("level6", playTheLevel);

}  // namespace

namespace playtest {

void playLevel6(Player& player) {
    playTheLevel(player);
}

}  // namespace playtest
