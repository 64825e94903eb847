// Level 4 as a child plays it: from the town map into the shop, one piece of litter let go of and sent home, the
// litter into the bin, the puddles mopped, the cobwebs dusted and the dust vacuumed; then the truck, one box taken
// to the wrong shelf and flying back, and every box onto its own shelf until the next-level button pulses.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "levels/level4/clean_up_scene.h"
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

constexpr int kCleanUpLevel = 4;
constexpr float kInputTimeout = 10;
// Where each tool works from the finger, as the child sees it on the tool's picture.
constexpr Vec2 kJawsBelowFinger{10, 200};  // The picker's jaws hang below the finger, a little to its right.
constexpr Vec2 kMopHead{-30, -210};
constexpr Vec2 kFeathers{-30, 180};
constexpr Vec2 kNozzle{-100, -100};
constexpr Vec2 kBinOpening{70, 237};
constexpr float kHandSpeed = 320;  // Points a second: slow enough for the bin to come in after a grip.
constexpr float kRubSeconds = 1.6f;
constexpr int kRubStrokes = 24;
constexpr float kRubReach = 22;
constexpr float kBoxAbove = 120;  // A box rides above the finger.

float lengthOf(const std::vector<Vec2>& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += engine::distance(path[i - 1], path[i]);
    return length;
}

/// Into the shop from the title, through the town map, from wherever the monkey left the game.
Phase4& toTheShop(Player& player) {
    for (int attempt = 0; attempt < 12; ++attempt) {
        player.step("to the shop");
        player.waitUntil([&] { return player.scene() != nullptr; }, kInputTimeout, "a scene");
        engine::Scene* here = player.scene();
        playtest::waitForInput(player, kInputTimeout);
        player.wait(0.6f);  // A button the monkey let go of last may still be taking the game elsewhere.
        if (player.scene() != here || sceneChangeUnderway()) continue;
        if (Phase4* shop = screen<Phase4>(player)) return *shop;
        playtest::stepTowardsLevel(player, kCleanUpLevel);
        player.wait(1.5f);
    }
    player.fail("the shop could not be reached");
}

/// The icon stands still in the panel and can be taken.
void waitForIcon(Player& player, Phase4& shop, int tool) {
    engine::Sprite* icon = shop.toolIcon(tool);
    const Vec2 place = tool % 2 == 1 ? Phase4::upperIconIn() : Phase4::lowerIconIn();
    player.waitUntil([&] { return engine::distance(icon->position(), place) < 1 && icon->isVisible(); }, 6,
                     "tool " + std::to_string(tool) + " in the panel");
}

/// The litter from the highest down, so that the jaws, coming from above, meet the aimed piece first.
std::vector<int> litterFromTheTop(Phase4& shop) {
    std::vector<int> order;
    for (int i = 1; i <= Phase4::kGarbage; ++i) order.push_back(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return shop.garbageHome(a).y > shop.garbageHome(b).y; });
    return order;
}

void dragSlowly(Player& player, const std::vector<Vec2>& path) {
    player.dragAlong(path, lengthOf(path) / kHandSpeed);
}

/// From the icon, up over the shelves, down onto the piece, and on to `end`.
std::vector<Vec2> pickerPath(Phase4& shop, int piece, Vec2 end) {
    const Vec2 jaws = shop.garbageHome(piece) + kJawsBelowFinger;
    return {centreOf(*shop.toolIcon(1)), shop.toWorld({jaws.x, 700}), shop.toWorld(jaws),
            shop.toWorld(jaws + Vec2{40, 100}), shop.toWorld(end)};
}

void letGoOfAPiece(Player& player, Phase4& shop, int piece) {
    player.step("grip a piece of litter and let it go on the floor");
    dragSlowly(player, pickerPath(shop, piece, {500, 500}));
    player.wait(0.8f);
    engine::Sprite* litter = shop.garbage(piece);
    if (litter->opacity() != Phase4::kOpen || !litter->isVisible() ||
        engine::distance(litter->position(), shop.garbageHome(piece)) > 1)
        player.fail("the litter let go of did not go back home");
}

void pickUpTheLitter(Player& player, Phase4& shop) {
    for (int piece : litterFromTheTop(shop)) {
        if (shop.garbage(piece)->opacity() != Phase4::kOpen) continue;
        player.step("litter " + std::to_string(piece) + " into the bin");
        waitForIcon(player, shop, 1);
        dragSlowly(player, pickerPath(shop, piece, kBinOpening + Vec2{0, 200}));
        player.wait(0.3f);
        if (shop.garbage(piece)->opacity() != Phase4::kDone) player.fail("the litter did not go into the bin");
        player.wait(0.8f);
    }
}

/// Back and forth over each target in turn, the tool's working part on it.
void rubAll(Player& player, Phase4& shop, int tool, const std::vector<Vec2>& targets, Vec2 working) {
    std::vector<Vec2> path = {centreOf(*shop.toolIcon(tool))};
    for (const Vec2 target : targets) {
        const Vec2 finger = target - working;
        for (int stroke = 0; stroke <= kRubStrokes; ++stroke)
            path.push_back(shop.toWorld(finger + Vec2{stroke % 2 == 0 ? -kRubReach : kRubReach, 0}));
    }
    player.dragAlong(path, kRubSeconds * static_cast<float>(targets.size()));
}

void clean(Player& player, Phase4& shop, int tool, const char* what, const std::vector<Vec2>& targets, Vec2 working) {
    player.step(what);
    if (shop.toolIcon(tool)->opacity() != Phase4::kOpen || targets.empty()) return;
    waitForIcon(player, shop, tool);
    if (tool == 3) player.shot("second stage");
    rubAll(player, shop, tool, targets, working);
    player.wait(0.2f);
    if (shop.toolIcon(tool)->opacity() != Phase4::kDone) player.fail(std::string("not done: ") + what);
}

/// Where the targets still to clean lie: a finished one is gone from sight.
std::vector<Vec2> stillDirty(int count, const std::function<engine::Sprite*(int)>& sprite) {
    std::vector<Vec2> places;
    for (int i = 1; i <= count; ++i) {
        const engine::Sprite* target = sprite(i);
        if (target->opacity() > 0 && target->scale() > 0) places.push_back(target->position());
    }
    return places;
}

void waitForBoxes(Player& player, Phase4& shop) {
    player.step("the truck");
    player.waitUntil(
        [&] {
            return playtest::inputOn() && shop.truckFront()->runningActions() == 0 &&
                   engine::distance(shop.truckFront()->position(), {209, 216}) < 1;
        },
        15, "the boxes on the truck");
}

/// Whether a box carried along the straight line from `from` to `to` (finger points in the layer) would touch one of
/// its own shelf's spots on the way, and so be shelved before it reaches a wrong one.
bool passesItsOwnShelf(Phase4& shop, int box, Vec2 from, Vec2 to) {
    const engine::Size size = shop.box(box)->boundingBox().size();
    const int place = ShelfDesigns::placeOf(box);
    for (int step = 1; step <= 100; ++step) {
        const Vec2 finger = engine::mix(from, to, static_cast<float>(step) / 100);
        const engine::Rect carried = engine::Rect::around({finger.x, finger.y + kBoxAbove}, size);
        for (int spot = 2 * place - 1; spot <= 2 * place; ++spot)
            if (carried.meets(shop.spotRing(spot)->boundingBox())) return true;
    }
    return false;
}

/// A free box taken to a shelf that does not show its product flies back. A box that lies right under a spot of its
/// own shelf is shelved as soon as it is lifted, so the first box that can reach a wrong shelf is taken.
bool boxToTheWrongShelf(Player& player, Phase4& shop) {
    player.step("a box to a shelf that does not show its product");
    for (int box = 1; box <= Phase4::kBoxes; ++box) {
        if (shop.box(box)->opacity() != Phase4::kOpen) continue;
        for (int spot = 1; spot <= ShelfDesigns::kSpots; ++spot) {
            if (ShelfDesigns::placeOf(spot) == ShelfDesigns::placeOf(box)) continue;
            const Vec2 from = shop.box(box)->position();
            const Vec2 to{shop.shelves().spot(spot).x, shop.shelves().spot(spot).y - kBoxAbove};
            if (passesItsOwnShelf(shop, box, from, to)) continue;
            const int shelved = shop.boxesShelved();
            player.drag(shop.toWorld(from), shop.toWorld(to), 1.0f);
            player.wait(0.5f);
            if (shop.boxesShelved() != shelved || shop.box(box)->opacity() != Phase4::kOpen ||
                engine::distance(shop.box(box)->position(), Phase4::boxHome(box)) > 1)
                player.fail("the box on the wrong shelf did not fly back to the truck");
            return true;
        }
    }
    return false;
}

void shelveTheBoxes(Player& player, Phase4& shop) {
    const bool untouched = shop.boxesShelved() == 0;
    bool wrongMoveMade = false;
    for (int box : {4, 5, 6, 1, 2, 3}) {
        if (!shop.box(box)->isVisible()) continue;  // Shelved already.
        wrongMoveMade = wrongMoveMade || boxToTheWrongShelf(player, shop);
        player.step("box " + std::to_string(box) + " onto its shelf");
        const int place = ShelfDesigns::placeOf(box);
        const int spot = shop.spotRing(2 * place - 1)->opacity() == Phase4::kOpen ? 2 * place - 1 : 2 * place;
        const Vec2 to = shop.shelves().spot(spot);
        const int before = shop.boxesShelved();
        player.drag(centreOf(*shop.box(box)), shop.toWorld({to.x, to.y - kBoxAbove}), 0.8f);
        if (shop.boxesShelved() != before + 1) player.fail("the box was not shelved");
        if (box == 6) player.shot("mid-play");
        player.wait(0.4f);
    }
    if (untouched && !wrongMoveMade) player.fail("no box could be taken to a wrong shelf");
}

void playTheLevel(Player& player) {
    Phase4& shop = toTheShop(player);
    player.shot("start");
    if (shop.toolIcon(1)->opacity() == Phase4::kOpen) {
        for (int piece : litterFromTheTop(shop)) {
            if (shop.garbage(piece)->opacity() != Phase4::kOpen) continue;
            letGoOfAPiece(player, shop, piece);
            break;
        }
        pickUpTheLitter(player, shop);
    }
    clean(player, shop, 2, "mop the puddles", stillDirty(Phase4::kPuddles, [&](int i) { return shop.puddle(i); }),
          kMopHead);
    clean(player, shop, 3, "dust the cobwebs", stillDirty(Phase4::kCobwebs, [&](int i) { return shop.cobweb(i); }),
          kFeathers);
    clean(player, shop, 4, "vacuum the dust", stillDirty(Phase4::kFloorDust, [&](int i) { return shop.floorDust(i); }),
          kNozzle);
    waitForBoxes(player, shop);
    shelveTheBoxes(player, shop);

    player.step("the next-level button");
    engine::MenuItem* next = shop.settingPanel()->button(SettingPanel::kNextLevel);
    player.waitUntil([&] { return next->scale() > 0.5f && next->runningActions() > 0; }, 8, "the pulsing button");
    player.wait(1.5f);
    player.shot("end");
}

const playtest::RouteEntry route("level4", playTheLevel);

}  // namespace

namespace playtest {

void playLevel4(Player& player) {
    playTheLevel(player);
}

}  // namespace playtest
