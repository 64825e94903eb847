// Level 1 as a child plays it: from the town map into the aisle, bin the rotten food, restock the stall from the
// trolley, scroll along and fetch the five wished foods into the cart, weigh and tag each bag at the counter, and
// go through the checkout to the pulsing next-level button. Each screen gets a wrong move that must be undone.

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "checkout/till_scene.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "globals/handover.h"
#include "levels/level1/aisle_scene.h"
#include "levels/level1/food_catalogue.h"
#include "levels/level1/weighing_scene.h"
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
using playtest::inputOn;
using playtest::Player;
using playtest::screen;
using playtest::still;
using playtest::waitFor;

constexpr float kSceneTimeout = 20;
constexpr float kStageTimeout = 30;
// Counted after a failed try: attempts 0 to 24 are followed by another, and the fail comes when
// attempt 25, the 26th call of playLevel, returns false.
constexpr int kAttempts = 25;  // Random play may take the game away from every screen.
constexpr float kLift = 94;    // A dragged food is drawn this far above the finger.
constexpr float kDrag = 0.8f;

/// Plays on until input is on in a settled `Layer`; false when the game went elsewhere.
template <class Layer>
bool settle(Player& player, float timeout = kStageTimeout) {
    // The wait also ends as soon as another layer is showing, so a game that went elsewhere costs
    // no full timeout. The scene is tested for null before any layer is looked up in it.
    waitFor(
        player,
        [&] {
            if (!player.scene() || sceneChangeUnderway()) return false;
            return !screen<Layer>(player) || inputOn();
        },
        timeout);
    // Asked afresh because the wait may have run out. False can therefore also mean that the layer
    // is still there with its input off, which is why callers look at screen<Layer> again before
    // they give up.
    return screen<Layer>(player) != nullptr && !sceneChangeUnderway() && inputOn();
}

// --- The aisle -------------------------------------------------------------------------------------------------

/// Where a finger must go for the food it carries to stand on `target` (both in the aisle's points).
Vec2 fingerFor(const Phase_1& aisle, Vec2 target) {
    // The finger goes lower than the target by the lift: for a target at y 200 it aims at y 106 in
    // the aisle's points, and only then is the point converted to the world.
    return aisle.aisle()->toWorld({target.x, target.y - kLift});
}

// Returns false only when the aisle went away during the move; a food that misbehaves ends the
// route through fail.
bool wrongRottenMove(Player& player, const Phase_1& aisle, int slot) {
    player.step("let a rotten food go beside the bin");
    engine::Sprite* food = aisle.rotten(slot);
    const Vec2 home = aisle.food(aisle.slotFood(slot))->position();  // It stands in that food's place.
    const Vec2 from = centreOf(*food);
    player.drag(from, from + Vec2{160, 140}, kDrag);
    player.wait(0.3f);
    // Comes before the checks below, because food and aisle belong to a screen that may be gone
    // after the drag and the wait.
    if (!still(player, aisle)) return false;
    if (food->position() != home || food->opacity() != 255) player.fail("a rotten food let go did not go back");
    if (aisle.held() != 0) player.fail("a food let go is still in the hand");
    return true;
}

/// False when a food held where the child aims did not go in.
bool binRotten(Player& player, const Phase_1& aisle, bool& wrongMoveMade) {
    // Handles one food per call, the lowest slot still at full opacity 255, and leaves the rest to
    // later turns of playAisle.
    for (int slot = 1; slot <= Phase_1::kSlots; ++slot) {
        engine::Sprite* food = aisle.rotten(slot);
        if (food->opacity() != 255) continue;
        if (!wrongMoveMade) {
            wrongMoveMade = true;
            // An interrupted wrong move returns true so that it does not count as a miss; the next
            // turn of playAisle finds out where the game is.
            if (!wrongRottenMove(player, aisle, slot) || !settle<Phase_1>(player)) return true;
        }
        player.step("drag rotten food " + std::to_string(slot) + " into the bin");
        const int before = aisle.progress_();
        player.drag(centreOf(*food), fingerFor(aisle, aisle.bin()->boundingBox().centre()), kDrag);
        // A changed progress count or a changed opacity is enough to show that the food went in.
        // Leaving the aisle is no miss either, and it is tested first so that nothing is read from
        // a screen that has gone.
        return !still(player, aisle) || aisle.progress_() != before || food->opacity() != 255;
    }
    return true;
}

// Like binRotten, moves at most one food per call and returns false only for a miss on an aisle
// that is still there.
bool restock(Player& player, const Phase_1& aisle) {
    // The foods lie heaped in the trolley: the child takes the one on top, the last one put in.
    for (int slot = Phase_1::kSlots; slot >= 1; --slot) {
        engine::Sprite* food = aisle.fresh(slot);
        if (food->opacity() != 255) continue;
        player.step("put fresh food " + std::to_string(slot) + " on its place");
        const Vec2 place = aisle.placeOnScene(aisle.slotFood(slot));
        // The finger itself goes 25 points below the place, not the full lift that fingerFor
        // subtracts: a place at y 300 gives y 275.
        const Vec2 finger = aisle.toWorld({place.x, place.y - 25});
        player.drag(centreOf(*food), finger, kDrag);
        player.wait(0.2f);
        return !still(player, aisle) || food->opacity() != 255;
    }
    return true;
}

/// A point of stall food `index` that no food drawn in front of it covers; nothing when it is hidden.
std::optional<Vec2> clearPointOf(const Phase_1& aisle, int index) {
    const engine::Sprite* food = aisle.food(index);
    // A food that has left the aisle node is no longer on the stall, and its box would be in
    // another parent's coordinates.
    if (food->scaleX() <= 0 || !food->isVisible() || food->parent() != aisle.aisle()) return std::nullopt;
    const engine::Rect box = food->boundingBox();
    // Tries up to 25 points, the middle first and then further out. For a box at x 100 that is 80
    // wide, the columns tried are 140, 124, 156, 112 and 168.
    for (float fy : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f}) {
        for (float fx : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f}) {
            const Vec2 point{box.x + fx * box.width, box.y + fy * box.height};
            bool covered = false;
            // Only higher numbers are tested, since those are drawn in front. Foods already taken
            // or moved to another parent cannot cover anything here. Whole boxes are compared, so
            // a point under the empty corner of a picture counts as covered too.
            for (int other = index + 1; other <= Phase_1::kFoods && !covered; ++other) {
                covered = !aisle.isTaken(other) && aisle.food(other)->parent() == aisle.aisle() &&
                          aisle.food(other)->boundingBox().contains(point);
            }
            const Vec2 seen = aisle.aisle()->toWorld(point);
            // A point too near the left or right edge is passed over as well, so a food scrolled
            // out of view yields nothing.
            if (!covered && seen.x > 20 && seen.x < 1004) return seen;
        }
    }
    return std::nullopt;
}

// Uses the first food that is both unwished and reachable, and then stops. When there is none, the
// wrong move is left out without a failure.
void wrongStallMove(Player& player, const Phase_1& aisle) {
    for (int i = 1; i <= Phase_1::kFoods; ++i) {
        bool wished = false;
        for (int slot = 1; slot <= Phase_1::kSlots; ++slot)
            wished = wished || aisle.wishedKind(slot) == level1::kindOfFood(i);
        const auto at = clearPointOf(aisle, i);
        if (wished || !at) continue;
        player.step("offer the customer a food she did not wish for");
        const Vec2 home = aisle.food(i)->position();
        player.drag(*at, *at + Vec2{-120, -200}, kDrag);
        player.wait(0.3f);
        if (!still(player, aisle)) return;
        if (aisle.food(i)->position() != home) player.fail("an unwished food did not go back to the stall");
        if (aisle.found() != 0 && aisle.isTaken(i)) player.fail("an unwished food was taken");
        return;
    }
}

// Taps once and waits for the scroll to run; the caller then returns, and the next turn measures
// the food's new place. A food seen at x 980 scrolls right, one at x 30 scrolls left.
void scrollTowards(Player& player, const Phase_1& aisle, float seenX) {
    engine::Sprite* button = seenX > 512 ? aisle.right() : aisle.left();
    player.step(seenX > 512 ? "scroll right" : "scroll left");
    player.tap(centreOf(*button));
    player.wait(1.2f);
}

// Does one thing per call: the wrong move, one scroll or one drag. The first two return true
// because they are not misses; only a drag that leaves the found count unchanged returns false.
bool fetchWished(Player& player, const Phase_1& aisle, bool& wrongMoveMade) {
    if (!wrongMoveMade) {
        wrongMoveMade = true;
        wrongStallMove(player, aisle);
        player.wait(0.5f);
        return true;
    }
    for (int slot = 1; slot <= Phase_1::kSlots; ++slot) {
        const level1::KindGroup group = level1::groupOfKind(aisle.wishedKind(slot));
        // The first food of the group stands for the whole kind: once it is marked as taken,
        // nothing more of that kind is fetched.
        if (aisle.isTaken(group.first)) continue;
        // The foods of a kind are numbered in a row: first 4 and count 3 mean foods 4, 5 and 6. If
        // one has no clear point, the next is tried.
        for (int i = group.first; i < group.first + group.count; ++i) {
            const engine::Sprite* food = aisle.food(i);
            const Vec2 seen = aisle.aisle()->toWorld(food->position());
            // Stricter than the 20 to 1004 of clearPointOf, so a food is scrolled well into view
            // before it is picked up.
            if (seen.x < 60 || seen.x > 964) {
                scrollTowards(player, aisle, seen.x);
                return true;
            }
            const auto at = clearPointOf(aisle, i);
            if (!at) continue;
            player.step("fetch wished kind " + std::to_string(group.kind) + " into the cart");
            const int before = aisle.found();
            player.drag(*at, fingerFor(aisle, aisle.cartDrop()->boundingBox().centre()), kDrag);
            player.wait(0.3f);
            return !still(player, aisle) || aisle.found() != before;
        }
        // Reached only when every food of this kind is within view and none has a clear point, so
        // scrolling would not help.
        player.fail("no food of wished kind " + std::to_string(group.kind) + " can be picked");
    }
    return true;
}

// Each turn looks at the game's state afresh and makes at most one move to suit it. Returns true
// only when the weighing counter is showing; `first` serves just to recognise the aisle by its
// address.
bool playAisle(Player& player, const Phase_1& first) {
    bool rottenWrong = false, stallWrong = false, startShown = false, restockShown = false;
    int missed = 0;  // A child whose food did not go in tries again, but not for ever.
    // Counts misses in a row: miss, miss, hit, miss leaves the count at 1, so only three without a
    // success between them fail the route.
    auto tried = [&](bool wentIn) {
        missed = wentIn ? 0 : missed + 1;
        if (missed == 3) player.fail("a food held where the child aims did not go in, three times over");
    };
    for (int turn = 0; turn < 600; ++turn) {
        if (!settle<Phase_1>(player)) {
            if (screen<Phase_1>(player)) continue;  // Still the aisle: input is off for a while.
            waitFor(
                player, [&] { return player.scene() && !sceneChangeUnderway(); }, kSceneTimeout);
            return screen<Shoping_view>(player) != nullptr;
        }
        Phase_1& aisle = *screen<Phase_1>(player);
        if (&aisle != &first) return false;          // Random play left and came back to a new aisle.
        if (aisle.aisle()->runningActions() != 0) {  // The child waits for the aisle to stand still.
            player.wait(0.2f);
            continue;
        }
        // With all wished foods in the cart there is nothing left to do; the game changes the
        // screen by itself, and this waits for it.
        if (aisle.found() == Phase_1::kSlots) {
            waitFor(
                player, [&] { return !screen<Phase_1>(player) && !sceneChangeUnderway(); }, kSceneTimeout);
            return screen<Shoping_view>(player) != nullptr;
        }
        // Progress picks the stage. With five slots, 0 to 4 is binning, 5 to 11 is restocking, and
        // from 12 on the shopping starts once its own conditions hold.
        if (aisle.progress_() < Phase_1::kSlots) {
            if (!startShown || aisle.progress_() == 3) player.shot(startShown ? "aisle binning" : "aisle start");
            startShown = true;
            tried(binRotten(player, aisle, rottenWrong));
        } else if (aisle.progress_() <= 2 * Phase_1::kSlots + 1) {
            // Restocking waits until the trolley stands exactly at x 510, because the fresh foods
            // are picked up from where they are drawn.
            if (aisle.trolleySprite()->position().x != 510) {
                player.wait(0.2f);
                continue;
            }
            if (!restockShown) player.shot("aisle restocking");
            restockShown = true;
            tried(restock(player, aisle));
        } else if (aisle.stageHeldKind() == 3 && aisle.right()->scaleX() > 0.8f) {
            if (aisle.found() == 2) player.shot("aisle shopping");
            tried(fetchWished(player, aisle, stallWrong));
        } else {
            // Between stages there is nothing to drag yet. These waits use up turns too, so the
            // limit of 600 also ends a stage that never begins.
            player.wait(0.2f);
        }
    }
    // No value is returned after this, so the function relies on fail not coming back.
    player.fail("the aisle was not finished in 600 turns");
}

// --- The weighing counter ------------------------------------------------------------------------------------

bool dropBesideTheCart(Player& player, const Shoping_view& counter) {
    player.step("let the bag go beside the cart");
    engine::Sprite* bag = counter.foodBagSprite(counter.bag());
    const Vec2 onScale = bag->position();
    player.drag(centreOf(*bag), counter.toWorld({500, 250}), kDrag);
    player.wait(0.7f);
    if (!still(player, counter)) return false;
    if (bag->position() != onScale || bag->opacity() != 255) player.fail("a bag let go did not go back onto the scale");
    return true;
}

// The one-argument playCounter weighs the bags; the two-argument one in playtest plays the till
// after it.
bool playCounter(Player& player) {
    bool wrongMoveMade = false;
    for (int turn = 0; turn < 200; ++turn) {
        if (!settle<Shoping_view>(player)) {
            if (screen<Shoping_view>(player)) continue;
            waitFor(
                player, [&] { return player.scene() && !sceneChangeUnderway(); }, kSceneTimeout);
            return screen<Laser_Print_view>(player) != nullptr;
        }
        Shoping_view& counter = *screen<Shoping_view>(player);
        player.step("wait for a button to blink");
        if (!waitFor(
                player, [&] { return !still(player, counter) || counter.expected() != 0 || counter.canDrag(); },
                kStageTimeout))
            player.fail("no button blinks and no bag can be dragged");
        // The wait also ends when the counter goes away, so this must be asked before `counter` is
        // used again.
        if (!still(player, counter)) continue;
        if (counter.expected() != 0) {
            player.step("press the blinking button");
            const int kind = counter.kindOnButton(counter.expected());
            // Compares the button with the kind that the aisle handed on for this bag, before the
            // tap could change the counter's state.
            if (kind != Phase_1_Rendum_number[counter.bag()]) player.fail("the blinking button shows another food");
            player.tap(centreOf(*counter.button(counter.expected())));
            waitFor(
                player, [&] { return !still(player, counter) || counter.canDrag(); }, kStageTimeout);
            if (!still(player, counter)) continue;
            if (!counter.canDrag()) player.fail("the pressed button brought no tag to drag");
        }
        // settle accepts any weighing counter, even a new one after random play; still ties the
        // check to the one that `counter` refers to.
        if (!settle<Shoping_view>(player) || !still(player, counter)) continue;
        if (!counter.canDrag()) continue;
        if (!wrongMoveMade) {
            wrongMoveMade = true;
            if (!dropBesideTheCart(player, counter)) continue;
            // After flying back the bag may not be free at once, so the right move waits until it
            // can be dragged again.
            waitFor(
                player, [&] { return !still(player, counter) || counter.canDrag(); }, kStageTimeout);
            if (!still(player, counter)) continue;
        }
        // The number is kept from before the drag, since the counter may have moved on to the next
        // bag by the time the checks below run.
        const int bag = counter.bag();
        if (bag == 2) player.shot("weighing");
        player.step("drag bag " + std::to_string(bag) + " into the cart");
        engine::Sprite* sprite = counter.foodBagSprite(bag);
        player.drag(centreOf(*sprite), counter.toWorld({123, 80}), kDrag);
        if (!still(player, counter)) continue;
        // Opacity tells the states apart: 255 is a bag back on the scale, 254 one that landed in
        // the cart.
        if (sprite->opacity() != 254) player.fail("a bag held over the cart did not land");
        for (int column : {2, 4, 5}) {
            const int digit = phase1_rendom_Display_number[bag][column];
            if (digit < 1 || digit > 8) player.fail("the price of bag " + std::to_string(bag) + " was not written");
        }
        // Only the last bag ends the screen; after an earlier one the loop goes round and waits
        // for the next button.
        if (bag == Shoping_view::kBags) {
            waitFor(
                player, [&] { return !screen<Shoping_view>(player) && !sceneChangeUnderway(); }, kSceneTimeout);
            return screen<Laser_Print_view>(player) != nullptr;
        }
    }
    player.fail("the weighing counter did not end");
}

// --- The whole level -----------------------------------------------------------------------------------------

/// Into the aisle by the town map, unless the game is there already (by the last level's next-level button).
bool openTheAisle(Player& player) {
    player.step("into the aisle");
    return playtest::stepIntoLevel<Phase_1>(player, 1) != nullptr;
}

// Returns false whenever the game was taken elsewhere, and the caller then starts again from the
// aisle, whatever had been done.
bool playLevel(Player& player) {
    if (!openTheAisle(player)) return false;
    // Read once the aisle is open and before any move, to be compared after the aisle has been
    // played.
    const int customer = Phase_1_Char;
    if (!playAisle(player, *screen<Phase_1>(player))) return false;
    // The handed-on kinds count from index 1, and each must lie in 1 to 24; the weighing counter
    // then looks them up by bag number.
    for (int k = 1; k <= 5; ++k) {
        if (Phase_1_Rendum_number[k] < 1 || Phase_1_Rendum_number[k] > 24)
            player.fail("the wished foods were not handed on");
    }
    if (Phase_1_Char != customer) player.fail("the customer changed on the way");
    if (!playCounter(player)) return false;
    return playtest::playCounter(player, 1);
}

void playTheLevel(Player& player) {
    player.waitUntil([&] { return player.scene() != nullptr; }, kSceneTimeout, "the first screen");
    for (int attempt = 0; !playLevel(player); ++attempt) {
        if (attempt == kAttempts) player.fail("random play kept taking the game out of level 1");
    }
    player.shot("level 1 done");
}

// Built during static initialisation, so the entry exists without any call from this file.
const playtest::RouteEntry route("level1", playTheLevel);

}  // namespace

namespace playtest {

// Makes the play callable from other files, as playTheLevel is local to this one.
void playLevel1(Player& player) {
    playTheLevel(player);
}

}  // namespace playtest
