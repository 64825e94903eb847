// Level 2 as a child plays it, once for each of the three stocks: put the seven pieces back on the shelf, then
// fill the trolley in three turns from the list, peeking under the "?" bubbles and opening the mother's thought
// bubble with a tap on her head, and pay at the counter until the next-level button pulses. A piece and a good
// are each let go in the wrong place and must go back; a wrong good in the trolley must fly back to its shelf.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>

#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "finger.h"
#include "globals/handover.h"
#include "levels/level2/chore_popup.h"
#include "levels/level2/list_shopping_scene.h"
#include "levels/level2/shelf_puzzle_scene.h"
#include "levels/level2/shelf_stock.h"
#include "menus/level_screen.h"
#include "player.h"
#include "route_helpers.h"
#include "routes.h"
#include "routes/counter.h"
#include "routes/levels.h"
#include "toolkit/screen.h"
#include "towards_level.h"

namespace {

using engine::Vec2;
using playtest::centreOf;
using playtest::Finger;
using playtest::inputOn;
using playtest::Player;
using playtest::waitFor;

constexpr float kSceneTimeout = 20;
constexpr int kMostPlays = 30;      // Each play whose stock is done already is left at once.
constexpr float kPieceHangs = 94;   // A dragged piece hangs this far above the finger.
constexpr Vec2 kHandEnd{315, 185};  // Where the shopping hint's hand takes a good: the trolley.

/// The running screen, unless a change is about to take it away.
template <class Layer>
Layer* steadyScreen(Player& player) {
    return sceneChangeUnderway() ? nullptr : playtest::screen<Layer>(player);
}

/// Random play took the game away from the screen that the route was playing.
struct ScreenLeft {};
const engine::Node* watched = nullptr;  // The layer being played, while it is.

void watch(const engine::Node* layer) {
    watched = layer;
}
/// Gives up on the screen when it is gone: nothing of it may be looked at again.
void checkStillThere(Player& player) {
    if (!watched) return;
    engine::Scene* scene = player.scene();
    const bool there = scene && !scene->children().empty() && scene->children().front() == watched;
    if (!there) {
        watched = nullptr;
        throw ScreenLeft{};
    }
}

bool gone(Player& player) {
    engine::Scene* scene = player.scene();
    return watched && !(scene && !scene->children().empty() && scene->children().front() == watched);
}
void pause(Player& player, float seconds) {
    player.wait(seconds);
    checkStillThere(player);
}
/// Waits on the screen being played; gives up on it when it goes.
void waitOn(Player& player, const std::function<bool()>& done, float timeout, const std::string& what) {
    player.waitUntil([&] { return gone(player) || done(); }, timeout, what);
    checkStillThere(player);
}

/// The route's finger, which gives up on the screen as soon as it is gone.
Finger fingerOn(Player& player) {
    return playtest::Finger(player, [&player] { checkStillThere(player); });
}

std::string pictureOf(const engine::Sprite& sprite) {
    return sprite.texture() ? sprite.texture()->file : std::string();
}

// --- The level screen -------------------------------------------------------------------------------------------

bool openLevelTwo(Player& player) {
    player.step("go to the level screen and choose level 2");
    for (int tries = 0; tries < 10; ++tries) {
        player.waitUntil([&] { return player.scene() && !sceneChangeUnderway(); }, kSceneTimeout, "a still screen");
        if (steadyScreen<Phase2_View1_ZigPuzzel>(player)) return true;  // Come by the next-level button, or by chance.
        if (!steadyScreen<LevelScreen>(player)) playtest::stepTowardsLevel(player, 2);
        waitFor(
            player, [&] { return steadyScreen<LevelScreen>(player) && inputOn(); }, 3);
        player.wait(1.5f);  // The map's own opening, and its input lock.
        LevelScreen* map = steadyScreen<LevelScreen>(player);
        if (!map || !inputOn()) continue;
        player.tap(centreOf(*map->number(2)));
        waitFor(
            player, [&] { return player.scene() && !sceneChangeUnderway() && !steadyScreen<LevelScreen>(player); }, 4);
        if (steadyScreen<Phase2_View1_ZigPuzzel>(player)) return true;
    }
    return false;
}

// --- The shelf puzzle -------------------------------------------------------------------------------------------

/// The empty place that piece j fills, in the world.
Vec2 emptyPlaceOf(const Phase2_View1_ZigPuzzel& puzzle, int j) {
    const engine::Node* place = puzzle.childByTag(puzzle.pieceItemOf(j) + Phase2_View1_ZigPuzzel::kEmptyPlaceTag);
    return centreOf(*place);
}

void dropOnAnotherPlace(Player& player, Phase2_View1_ZigPuzzel& puzzle) {
    player.step("carry a piece onto another item's empty place");
    engine::Sprite* piece = puzzle.piece(2);
    const Vec2 own = emptyPlaceOf(puzzle, 2);
    int other = 1;  // The gap furthest across from the piece's own, so that the way there never passes it.
    for (int j = 1; j <= level2::kPieces; ++j) {
        if (std::abs(emptyPlaceOf(puzzle, j).x - own.x) > std::abs(emptyPlaceOf(puzzle, other).x - own.x)) other = j;
    }
    const Vec2 wrong = emptyPlaceOf(puzzle, other) - Vec2{0, kPieceHangs};
    Finger finger = fingerOn(player);
    finger.down(centreOf(*piece));
    // After random play the scene may still hold its own short lock; like a child, tap again a moment later.
    for (int attempt = 0; attempt < 4 && piece->opacity() == 255; ++attempt) {
        finger.up();
        pause(player, 1.0f);
        finger.down(centreOf(*piece));
    }
    finger.slide({wrong.x, centreOf(*piece).y}, 0.4f);  // Along the panel, below the shelf, then up.
    finger.slide(wrong, 0.4f);
    if (piece->opacity() != 250 || puzzle.placedCount() != 0) player.fail("a piece went into another item's place");
    player.shot("puzzle wrong piece");
    finger.up();
    pause(player, 0.3f);
    if (engine::distance(piece->position(), Phase2_View1_ZigPuzzel::panelPlace(2)) > 0.5f || piece->opacity() != 255)
        player.fail("a piece let go on another item's place did not fly back to the panel");
}

bool playPuzzle(Player& player) {
    auto* puzzle = steadyScreen<Phase2_View1_ZigPuzzel>(player);
    if (!puzzle) return false;
    watch(puzzle);
    player.step("wait for the pieces to rise and the input to come on");
    waitOn(
        player,
        [&] {
            return !steadyScreen<Phase2_View1_ZigPuzzel>(player) ||
                   (inputOn() && puzzle->piece(7)->position().y == 128);
        },
        8, "the pieces on the panel");
    if (!steadyScreen<Phase2_View1_ZigPuzzel>(player)) return false;
    player.shot("puzzle start");
    if (puzzle->placedCount() == 0 && puzzle->piece(2)->opacity() == 255) dropOnAnotherPlace(player, *puzzle);
    for (int j = 1; j <= level2::kPieces; ++j) {
        if (!steadyScreen<Phase2_View1_ZigPuzzel>(player)) return false;
        engine::Sprite* piece = puzzle->piece(j);
        if (piece->opacity() != 255) continue;  // Random play put it back already.
        player.step("put piece " + std::to_string(j) + " onto its empty place");
        const int before = puzzle->placedCount();
        Finger finger = fingerOn(player);
        finger.down(centreOf(*piece));
        finger.slide(emptyPlaceOf(*puzzle, j) - Vec2{0, kPieceHangs}, 0.6f);
        if (puzzle->placedCount() != before + 1) player.fail("a piece carried onto its empty place was not placed");
        if (j == 4) player.shot("puzzle half done");
        finger.up();
        pause(player, 0.3f);
    }
    player.step("wait for the list shopping");
    watch(nullptr);  // The puzzle hands over now.
    player.waitUntil(
        [&] { return player.scene() && !sceneChangeUnderway() && !steadyScreen<Phase2_View1_ZigPuzzel>(player); }, 6,
        "the list shopping");
    return steadyScreen<Phase2_View2_shoppingView>(player) != nullptr;
}

// --- The list shopping ------------------------------------------------------------------------------------------

/// The item whose list picture the bubble shows, 0 for none.
int itemShown(const Phase2_View2_shoppingView& shop, const engine::Sprite& picture) {
    for (int item = 1; item <= level2::kItems; ++item) {
        if (pictureOf(picture) == level2::listPicture(shop.mainBunch(), item)) return item;
    }
    return 0;
}

/// Taps a "?" bubble and reads the good that peeks out.
int peek(Player& player, Phase2_View2_shoppingView& shop) {
    for (int s = 1; s <= level2::kSlots; ++s) {
        if (!shop.hintBtn(s)->isVisible()) continue;
        player.step("peek under a question mark");
        player.tap(centreOf(*shop.hintBubble(s)));
        pause(player, 0.15f);
        if (!shop.hintItem(s)->isVisible()) player.fail("a tap on a question mark showed nothing");
        return itemShown(shop, *shop.hintItem(s));
    }
    return 0;
}

/// A free copy of the item, front copy first.
engine::Sprite* freeGood(const Phase2_View2_shoppingView& shop, int item) {
    for (int c = 1; c <= level2::kCopies; ++c) {
        if (shop.good(item, c)->opacity() == level2::kFree) return shop.good(item, c);
    }
    return nullptr;
}

/// Carries the good to where the hand shows the trolley; true when it went in.
bool carryToTrolley(Player& player, Phase2_View2_shoppingView& shop, engine::Sprite& good) {
    const int before = shop.trolleyCount();
    Finger finger = fingerOn(player);
    finger.down(centreOf(good));
    finger.slide(shop.toWorld(kHandEnd), 0.7f);
    const bool in = shop.trolleyCount() == before + 1 || (before == 2 && good.localZOrder() == 20);
    finger.up();
    return in;
}

/// The mother's head lies in the zone that opens her thought bubble: a tap on her face opens the bubble.
void tapTheMothersHead(Player& player, Phase2_View2_shoppingView& shop) {
    player.step("tap the mother's face");
    const engine::SkeletonNode& mom = *shop.mom();
    const engine::Rect body = mom.boundingBox();
    const Vec2 face = shop.toLocal(mom.parent()->toWorld({body.centre().x, body.top() - 0.25f * body.height}));
    if (!Phase2_View2_shoppingView::kThoughtZone.contains(face)) {
        char line[96];
        std::snprintf(line, sizeof line, "the mother's face at (%.0f, %.0f) is outside the thought zone", face.x,
                      face.y);
        player.fail(line);
    }
    player.tap(shop.toWorld(face));
    pause(player, 0.6f);
    if (!shop.isPopupOpen() || shop.popupLayer()->bubble()->scale() < 0.7f)
        player.fail("a tap on the mother's face at (" + std::to_string(face.x) + ", " + std::to_string(face.y) +
                    ") did not open her thought bubble");
    player.shot("thought bubble");
    pause(player, 1.5f);
    player.tap(shop.toWorld({900, 700}));  // Any touch closes it.
    pause(player, 0.4f);
    if (shop.isPopupOpen()) player.fail("a touch did not close the thought bubble");
}

/// A wrong good carried into the trolley, with two right ones after it, must fly back to its shelf.
void wrongGoodInTheTrolley(Player& player, Phase2_View2_shoppingView& shop) {
    int wrong = 1;
    while (level2::isWanted(shop.mainBunch(), 1, wrong)) ++wrong;
    engine::Sprite* good = freeGood(shop, wrong);
    if (!good) return;
    const Vec2 home = good->position();
    player.step("let a good go beside the trolley");
    {
        Finger finger = fingerOn(player);
        finger.down(centreOf(*good));
        finger.slide(shop.toWorld({600, 200}), 0.4f);
        finger.up();
    }
    pause(player, 0.3f);
    if (good->position() != home || good->opacity() != level2::kFree)
        player.fail("a good let go beside the trolley did not go back to the shelf");
    player.step("put a good into the trolley that the list does not want");
    if (!carryToTrolley(player, shop, *good)) player.fail("a good carried where the hand ends did not go in");
    for (int right = 0; right < 2; ++right) {
        const int item = peek(player, shop);
        engine::Sprite* next = item ? freeGood(shop, item) : nullptr;
        if (!next) player.fail("the peek showed no good that is still on the shelf");
        player.step("put a peeked good into the trolley");
        if (!carryToTrolley(player, shop, *next)) player.fail("a good carried where the hand ends did not go in");
    }
    player.shot("wrong good in the trolley");
    pause(player, 2.6f);
    if (good->position() != home || good->opacity() != level2::kFree)
        player.fail("a good the list does not want did not fly back to its shelf");
}

bool playTurn(Player& player, Phase2_View2_shoppingView& shop, int turn) {
    player.step("wait for turn " + std::to_string(turn));
    waitOn(
        player,
        [&] {
            return steadyScreen<Phase2_View2_shoppingView>(player) != &shop || (shop.turnNo() == turn && inputOn());
        },
        kSceneTimeout, "the next turn");
    if (steadyScreen<Phase2_View2_shoppingView>(player) != &shop) return false;
    if (turn == 1) {
        player.shot("shopping start");
        player.shot("thought bubble of the turn");
        waitOn(
            player, [&] { return !shop.isPopupOpen(); }, 6, "the turn's thought bubble to close");
        tapTheMothersHead(player, shop);
        if (shop.trolleyCount() == 0) wrongGoodInTheTrolley(player, shop);
    }
    const auto turnDone = [&] {
        return shop.turnNo() != turn ||
               (shop.hintTick(1)->isVisible() && shop.hintTick(2)->isVisible() && shop.hintTick(3)->isVisible());
    };
    for (int tries = 0; !turnDone(); ++tries) {
        if (tries == 40) player.fail("the turn does not end");
        waitOn(
            player, [&] { return inputOn() || turnDone(); }, 8, "input during the turn");
        if (turnDone()) break;
        const int item = peek(player, shop);
        if (item == 0) {
            pause(player, 0.3f);  // A question mark comes back as a wrong good leaves.
            continue;
        }
        engine::Sprite* good = freeGood(shop, item);
        if (!good) player.fail("the peek showed a good that is not on the shelf");
        player.step("put a peeked good into the trolley");
        if (!carryToTrolley(player, shop, *good)) player.fail("a good carried where the hand ends did not go in");
        if (turn == 2 && shop.trolleyCount() == 2) player.shot("shopping mid-turn");
        pause(player, 0.2f);
    }
    return true;
}

bool playShopping(Player& player) {
    auto* shop = steadyScreen<Phase2_View2_shoppingView>(player);
    if (!shop) return false;
    watch(shop);
    for (int turn = 1; turn <= level2::kTurns; ++turn) {
        if (!playTurn(player, *shop, turn)) return false;
    }
    watch(nullptr);  // The counter takes over now.
    player.step("wait for the checkout counter");
    player.waitUntil(
        [&] { return player.scene() && !sceneChangeUnderway() && !steadyScreen<Phase2_View2_shoppingView>(player); },
        10, "the checkout counter");
    return true;
}

/// Plays one stock to the end, unless the level screen gives one of `done`; the stock played, 0 for none.
int playAStock(Player& player, const std::set<int>& done) {
    if (!openLevelTwo(player)) return 0;
    const int stock = Phase2_MainBunch;
    if (done.count(stock)) {
        player.waitUntil([&] { return inputOn(); }, 6, "the puzzle's input");
        player.back();  // This stock is done: the back key leads to the level screen.
        return 0;
    }
    try {
        if (!playPuzzle(player) || !playShopping(player)) return 0;
    } catch (const ScreenLeft&) {
        return 0;  // Random play took the game elsewhere: start the level again.
    }
    watch(nullptr);
    if (!playtest::playCounter(player, 2)) return 0;
    player.shot("done stock " + std::to_string(stock));
    return stock;
}

const playtest::RouteEntry route("level2", [](Player& player) {
    player.waitUntil([&] { return player.scene() != nullptr; }, kSceneTimeout, "the first screen");
    std::set<int> played;
    for (int play = 0; play < kMostPlays && played.size() < 3; ++play) {
        if (const int stock = playAStock(player, played)) played.insert(stock);
    }
    if (played.size() < 3) player.fail("not every stock could be played to the end");
});

}  // namespace

namespace playtest {

void playLevel2(Player& player) {
    for (int play = 0; play < kMostPlays; ++play) {
        if (playAStock(player, {})) return;
    }
    player.fail("level 2 could not be played to the end");
}

}  // namespace playtest
