// Level 7's bakery as a child plays it: the cake stand is chosen on the town map's level 7, three cakes are built
// from whatever the child fancies, each is wrapped as its customer wishes, and the checkout closes the level until
// the next-level button pulses. A thumbnail tapped twice takes its part off again, and a box handed over before it
// matches the wish is refused and stays.

#include <functional>
#include <string>

#include "checkout/bag_packing_scene.h"
#include "checkout/till_scene.h"
#include "engine/core/random.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "globals/handover.h"
#include "globals/navigation.h"
#include "levels/level7/cake_building_scene.h"
#include "levels/level7/cake_records.h"
#include "levels/level7/choice_scene.h"
#include "levels/level7/gift_rules.h"
#include "levels/level7/gift_wrapping_scene.h"
#include "menus/level_screen.h"
#include "player.h"
#include "route_helpers.h"
#include "routes.h"
#include "routes/counter.h"
#include "routes/levels.h"
#include "toolkit/hint_animation.h"
#include "toolkit/screen.h"
#include "toolkit/setting_panel.h"
#include "towards_level.h"

namespace {

using engine::Vec2;
using playtest::centreOf;
using playtest::inputOn;
using playtest::Player;
using playtest::screen;
using playtest::still;
using playtest::waitFor;

// Drives the scripted player through choice, cake building, wrapping and checkout, and checks the
// game's state after the taps. A stage that returns false reports that the game is not on the
// expected screen, while player.fail is for a game that answered wrongly or for tries used up.
// playBakery chains the stages, and playTheLevel starts it over from the choice after each false.
// The building and wrapping loops fetch the scene and its current cake or box anew every turn, so
// they go on from whatever progress the game holds.
constexpr float kSceneTimeout = 20;
constexpr float kStageTimeout = 30;
constexpr int kAttempts = 25;      // Random play may take the game away from every screen.
constexpr float kAfterTap = 0.6f;  // A taken tap locks the panel for 0.5 s.
constexpr int kCakeStandHint = 2;  // The first hand taps on the candy stand.
constexpr int kStepsToTheMap = 6;
constexpr float kAfterStep = 3;  // A step that changes the screen starts the change within this.

/// Plays on until `Layer` runs with input on; false when the game went elsewhere.
template <class Layer>
bool arrive(Player& player, float timeout = kSceneTimeout) {
    waitFor(
        player, [&] { return player.scene() && !sceneChangeUnderway() && screen<Layer>(player) && inputOn(); },
        timeout);
    // The wait above can also end by running out of time, so the same conditions are asked once
    // more to tell an arrival from a timeout.
    return screen<Layer>(player) != nullptr && !sceneChangeUnderway() && inputOn();
}

// Draws a number from 1 to `most`, both included: with most = 8 the remainder is 0 to 7 and the
// result 1 to 8. `most` must be above zero, as the remainder divides by it. Items count from 1
// because 0 in a record means that nothing is chosen.
int oneTo(int most) {
    return 1 + static_cast<int>(engine::arc4random() % static_cast<unsigned>(most));
}

// --- The choice --------------------------------------------------------------------------------------------------

bool chooseCake(Player& player) {
    player.step("open level 7 on the town map");
    // Waits for a steady screen before it answers. A choice screen counts only while nothing is
    // chosen on it; one with a choice already made needs another step.
    const auto atTheMapOrAFreshChoice = [&] {
        waitFor(
            player, [&] { return player.scene() && !sceneChangeUnderway() && inputOn(); }, kSceneTimeout);
        const auto* waiting = screen<phase7_selectionView>(player);
        return screen<LevelScreen>(player) || (waiting && waiting->choice() == phase7_selectionView::none);
    };
    // The step count is tested first, so after the sixth step the loop ends without another look,
    // and the code below finds out for itself which screen is there.
    for (int step = 0; step < kStepsToTheMap && !atTheMapOrAFreshChoice(); ++step) {
        const engine::Scene* before = player.scene();
        playtest::stepTowardsLevel(player, 7);  // From a choice already made, the back key.
        // Without this wait the next look could still see the old screen and step a second time. A
        // step that changes nothing costs the full three seconds.
        waitFor(
            player, [&] { return sceneChangeUnderway() || player.scene() != before; }, kAfterStep);
    }
    if (auto* map = screen<LevelScreen>(player)) {
        player.tap(centreOf(*map->number(7)));
        if (!arrive<phase7_selectionView>(player)) return false;
    }
    auto* choice = screen<phase7_selectionView>(player);
    if (!choice) return false;
    player.step("wait for the tapping hands on the stands");
    const engine::Sprite& hand = *choice->tapHint(kCakeStandHint)->tapHand();
    // still comes first in the condition, so the hand is not read once its scene has stopped
    // running. The wait also ends on a timeout, and the tap further down goes to wherever the hand
    // then is.
    waitFor(
        player,
        [&] { return !still(player, *choice) || (hand.isVisible() && hand.position().x < 1024 && hand.opacity() > 0); },
        kStageTimeout);
    if (!still(player, *choice)) return false;
    player.shot("cake or candy");
    player.wait(2.5f);  // The stands take taps once the question has been asked.
    // Random play may have chosen already; the candy shop is not this route's.
    if (!still(player, *choice) || choice->choice() != phase7_selectionView::none) {
        player.wait(3.5f);
        // False sends playTheLevel round again, and the next pass looks for a fresh choice from
        // whatever screen is then up.
        return false;
    }
    player.step("tap the cake stand where the hand taps");
    // The tap hand hangs from its top left corner: its fingertip is there.
    const Vec2 at = choice->tapHint(kCakeStandHint)->toWorld(hand.position());
    player.tap(at);
    // A choice that is not the cake counts as a failure only while this scene still runs; if the
    // game has moved on, the arrival check below decides.
    if (choice->choice() != phase7_selectionView::cake && still(player, *choice)) {
        player.fail("the cake stand did not take a tap where the hand taps");
    }
    return arrive<phase7_cakeview1>(player, kSceneTimeout);
}

// --- Cake building -----------------------------------------------------------------------------------------------

/// Shows the page of `category` that holds `item` and taps it.
bool tapThumbnail(Player& player, phase7_cakeview1& bakery, int category, int item) {
    // After random play the scene may still hold a short lock of its own; like a child, try again a moment later.
    constexpr int kTapAttempts = 4;
    // The cake number is read once, so every attempt compares the record of the same cake.
    const int cake = bakery.currentCake();
    for (int attempt = 0; attempt < kTapAttempts; ++attempt) {
        if (attempt > 0) player.wait(1.0f);
        if (!still(player, bakery)) return false;
        // The tab is tapped only when another category is open, and the wait lets the lock of that
        // tap run out before the thumbnail is tapped.
        if (bakery.selectedCategory() != category) {
            player.tap(centreOf(*bakery.tab(category)));
            player.wait(kAfterTap);
        }
        if (!still(player, bakery)) return false;
        engine::Sprite& thumb = *bakery.thumbnail(category, item);
        // A scale of zero marks a thumbnail on the hidden page. Items 1 to 4 are reached with the
        // up arrow and higher ones with the down arrow, so item 5 needs the down arrow.
        if (thumb.scale() == 0) {
            player.tap(centreOf(item > 4 ? *bakery.downArrow() : *bakery.upArrow()));
            player.wait(0.1f);
        }
        if (!still(player, bakery)) return false;
        if (thumb.scale() == 0) {
            // The first three attempts may try again; on the last one, attempt 3, 3 + 1 is no
            // longer below 4 and the route fails.
            if (attempt + 1 < kTapAttempts) continue;
            player.fail("the arrows did not bring thumbnail " + std::to_string(item) + " up");
        }
        // Success is any change of the record, not a match with `item`, because the same tap also
        // takes a part off. For cream 3 the first call sees 0 become 3 and a second call sees 3
        // become 0. An unchanged record means the tap was not taken, and the loop tries again.
        const int before = bakery::recordOf(category)[cake];
        player.tap(centreOf(thumb));
        player.wait(kAfterTap);
        if (!still(player, bakery) || bakery::recordOf(category)[cake] != before) break;
    }
    // True says only that the scene still runs, even if no attempt changed the record. Callers
    // must compare the record themselves.
    return still(player, bakery);
}

// Builds the cakes one turn at a time until the wrapping screen is reached. A turn that is cut
// short goes back to the top of the loop, where arrive waits for the bakery again and the cake
// number is read afresh. Twenty turns leave room for such interruptions.
bool buildCakes(Player& player) {
    bool wrongMoveMade = false;
    for (int turn = 0; turn < 20; ++turn) {
        // If the bakery does not come up but the wrapping screen is already there, this stage is
        // over and counts as done.
        if (!arrive<phase7_cakeview1>(player)) return screen<phase7_cakeview2>(player) != nullptr;
        phase7_cakeview1& bakery = *screen<phase7_cakeview1>(player);
        const int cake = bakery.currentCake();
        // A number past the last cake means that all are finished, so there is nothing left to tap
        // and the route waits for the scene to leave by itself.
        if (cake > phase7_cakeview1::kCakes) {
            waitFor(
                player, [&] { return !still(player, bakery); }, kSceneTimeout);
            return arrive<phase7_cakeview2>(player);
        }
        player.step("wait for cake " + std::to_string(cake) + " and its thumbnails");
        waitFor(
            player,
            [&] {
                // The cake base must have come to rest and the first thumbnail must have grown
                // past half size; taps before that could miss their targets.
                return !still(player, bakery) ||
                       (bakery.cakeBase(cake)->runningActions() == 0 && bakery.thumbnail(1, 1)->scale() > 0.5f);
            },
            kStageTimeout);
        if (!still(player, bakery)) continue;
        if (cake == 1) player.shot("cake building start");
        for (int category = bakery::flavour; category <= bakery::lettering; ++category) {
            const int item = oneTo(bakery::itemCount(category));
            player.step("pick item " + std::to_string(item) + " of category " + std::to_string(category));
            // The break leaves only the category loop; the check after it then starts a new turn
            // if the scene is gone.
            if (!tapThumbnail(player, bakery, category, item)) break;
            if (bakery::recordOf(category)[cake] != item) player.fail("a tapped thumbnail was not picked");
            // The cream is tapped three times in all: on, off, and on again. The last tap matters,
            // because Done is expected to pulse only with every category chosen.
            if (!wrongMoveMade && category == bakery::cream) {
                player.step("tap the chosen cream again, and then once more");
                if (!tapThumbnail(player, bakery, category, item)) break;
                if (bakery::recordOf(category)[cake] != 0 || bakery.creamLayer(cake)->scale() != 0)
                    player.fail("the cream tapped again stayed on the cake");
                if (!tapThumbnail(player, bakery, category, item)) break;
                // Set only after the third tap, so a trial that was interrupted is made again on a
                // later turn.
                wrongMoveMade = true;
            }
        }
        if (!still(player, bakery)) continue;
        if (cake == 2) player.shot("cake building");
        player.step("tap the pulsing Done of cake " + std::to_string(cake));
        waitFor(
            player, [&] { return !still(player, bakery) || bakery.doneButton()->runningActions() > 0; }, 3);
        if (!still(player, bakery)) continue;
        if (bakery.doneButton()->runningActions() == 0) player.fail("Done does not pulse with all four chosen");
        player.tap(centreOf(*bakery.doneButton()));
        // Done must move the count on at once: after cake 2 the current cake is 3. This is checked
        // before the waits below, which give the scene time to bring the next cake.
        if (still(player, bakery) && bakery.currentCake() != cake + 1) player.fail("Done did not take the cake");
        player.wait(1.0f);
        if (cake == 3) player.shot("three cakes");
        player.wait(2.1f);
    }
    // Nothing is returned after this call, so the function relies on fail not coming back.
    player.fail("the three cakes were not finished in 20 turns");
}

// --- Gift wrapping -----------------------------------------------------------------------------------------------

/// What the bubble shows for a part: the number in the wish picture's file name.
int wishedItem(const phase7_cakeview2& wrapping, int part) {
    // The bubble's children must start with the wish pictures in the order of the parts: part 1 is
    // child 0. The static_cast does not check that the child is a sprite.
    const engine::Node* picture = wrapping.bubble()->children()[static_cast<std::size_t>(part - 1)];
    const std::string& file = static_cast<const engine::Sprite*>(picture)->texture()->file;
    // Counted from the end, ".png" takes four characters, so size - 5 is the digit before the dot:
    // a name ending in "03.png" gives '3' - '0' = 3. This holds for one-digit items only.
    return file[file.size() - 5] - '0';  // "...0N.png"
}

// Opens the part's category, turns to the item's page and taps once. Unlike tapThumbnail it does
// not try again, so wrapGifts compares the record after each call.
bool tapGiftThumbnail(Player& player, phase7_cakeview2& wrapping, int part, int item) {
    engine::Sprite& thumb = *wrapping.thumbnail(part, item);
    // The category shows when one of its two pages does.
    if (wrapping.thumbnail(part, 1)->scale() == 0 && wrapping.thumbnail(part, 5)->scale() == 0) {
        player.tap(centreOf(*wrapping.tab(part)));
        player.wait(kAfterTap);
    }
    if (!still(player, wrapping)) return false;
    if (thumb.scale() == 0) {
        player.tap(centreOf(item > 4 ? *wrapping.downArrow() : *wrapping.upArrow()));
        player.wait(0.1f);
    }
    if (!still(player, wrapping)) return false;
    if (thumb.scale() == 0) player.fail("the arrows did not bring gift thumbnail " + std::to_string(item) + " up");
    player.tap(centreOf(thumb));
    player.wait(kAfterTap);
    return still(player, wrapping);
}

// Wraps one box per turn by reading the wish from the bubble and picking those items. An
// interrupted turn is started again with the box that is then current.
bool wrapGifts(Player& player) {
    bool wrongMoveMade = false;
    for (int turn = 0; turn < 20; ++turn) {
        if (!arrive<phase7_cakeview2>(player)) return screen<Laser_Print_view>(player) != nullptr;
        phase7_cakeview2& wrapping = *screen<phase7_cakeview2>(player);
        const int box = wrapping.currentBox();
        if (box > phase7_cakeview2::kBoxes) {
            // True is returned even if this wait runs out, because playBakery checks the arrival
            // at the till itself.
            waitFor(
                player, [&] { return !still(player, wrapping); }, kSceneTimeout);
            return true;
        }
        player.step("wait for box " + std::to_string(box) + " and its wish");
        waitFor(
            player,
            [&] {
                // The wish is read from the bubble, so box and bubble must be at rest and the
                // bubble must be grown before the parts are picked.
                return !still(player, wrapping) ||
                       (wrapping.box(box)->runningActions() == 0 && wrapping.bubble()->runningActions() == 0 &&
                        wrapping.bubble()->scale() > 0.7f && wrapping.thumbnail(1, 1)->scale() > 0.5f);
            },
            kStageTimeout);
        if (!still(player, wrapping)) continue;
        player.wait(0.2f);
        if (!wrongMoveMade) {
            player.shot("gift wrapping start");
            player.step("hand the box over before it is wrapped");
            player.tap(centreOf(*wrapping.doneButton()));
            if (!still(player, wrapping)) continue;
            // A refused box leaves the current number as it was; had the game taken box 1, the
            // number would now be 2.
            if (wrapping.currentBox() != box) player.fail("an unwrapped box was taken");
            player.wait(0.7f);
            wrongMoveMade = true;
        }
        for (int part = gifts::paper; part <= gifts::card; ++part) {
            const int item = wishedItem(wrapping, part);
            player.step("pick the wished item " + std::to_string(item) + " of part " + std::to_string(part));
            if (!tapGiftThumbnail(player, wrapping, part, item)) break;
            if (gifts::recordOf(part)[box] != item) player.fail("a tapped gift thumbnail was not picked");
        }
        if (!still(player, wrapping)) continue;
        player.step("tap the pulsing Done of box " + std::to_string(box));
        waitFor(
            player, [&] { return !still(player, wrapping) || wrapping.doneButton()->runningActions() > 0; }, 3);
        if (!still(player, wrapping)) continue;
        if (box == 2) player.shot("gift wrapping");
        player.tap(centreOf(*wrapping.doneButton()));
        if (still(player, wrapping) && wrapping.currentBox() != box + 1)
            player.fail("a box wrapped as wished was not taken");
        player.wait(2.0f);
    }
    player.fail("the three boxes were not wrapped in 20 turns");
}

bool playBakery(Player& player) {
    if (!chooseCake(player)) return false;
    // The checkout below is played for this branch, so the game must have recorded the same one.
    if (runningView != phase7_selectionView::kCakeBranch) player.fail("the cake stand did not choose the bakery");
    if (!buildCakes(player) || !wrapGifts(player)) return false;
    if (!arrive<Laser_Print_view>(player)) return false;
    for (int box = 1; box <= 3; ++box) {
        for (int part = gifts::paper; part <= gifts::card; ++part) {
            // A record of 0 means no item, so each part of all three boxes must be at least 1
            // before the till is played.
            if (gifts::recordOf(part)[box] < 1) player.fail("the till was given an unwrapped box");
        }
    }
    if (!playtest::playCounter(player, phase7_selectionView::kCakeBranch)) return false;
    player.shot("level 7 done");
    return true;
}

void playTheLevel(Player& player) {
    player.waitUntil([&] { return player.scene() != nullptr; }, kSceneTimeout, "the first screen");
    for (int attempt = 0; !playBakery(player); ++attempt) {
        // The first failed pass is attempt 0, so the route gives up after the 26th failed pass,
        // when attempt is 25.
        if (attempt == kAttempts) player.fail("random play kept taking the game away from the bakery");
    }
}

// Goes one tap further than playLevel7Cake, which stops at bag packing with the next-level button
// untouched.
const playtest::RouteEntry route("level7-cake", [](Player& player) {
    playTheLevel(player);
    player.step("tap the pulsing next-level button");
    auto* packing = screen<BagPackingView>(player);
    if (!packing) player.fail("the level did not end at bag packing");
    player.tap(centreOf(*packing->settingPanel()->button(SettingPanel::kNextLevel)));
    // Both branches of level 7 count on to level 8.
    if (runningView != phase7_selectionView::kCakeBranch + 1) player.fail("the next-level button did not count on");
    player.waitForScene("phase8_dressup", kSceneTimeout);
    player.shot("level 8");
});

}  // namespace

namespace playtest {

void playLevel7Cake(Player& player) {
    playTheLevel(player);
}

}  // namespace playtest
