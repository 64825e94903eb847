// Level 8 as a child plays it: from the town map into the changing room, a cap put on and taken off again, one
// garment of every category with a page turned now and then, two photos, and Done, which makes the home button pulse.

#include <string>

#include "app/host_bridge.h"
#include "engine/core/random.h"
#include "engine/host/recording_host.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "globals/menus.h"
#include "levels/level8/dressup_scene.h"
#include "levels/level8/wardrobe.h"
#include "menus/level_screen.h"
#include "player.h"
#include "route_helpers.h"
#include "routes.h"
#include "routes/levels.h"
#include "toolkit/setting_panel.h"
#include "towards_level.h"

namespace {

using playtest::centreOf;
using playtest::Player;
using playtest::screen;
using playtest::stepTowardsLevel;
using playtest::waitForInput;
using playtest::waitForStillScreen;

// Brings the scripted player into a fresh changing room, then dresses the shopkeeper, takes photos
// and finishes, checking the scene's own state after each action. Taps on the wardrobe go through
// readyToTap first, since an open photo or the lock of the last tap would get in the way. Picking
// runs from openCategory through showItem to the thumbnail, and wears then reads the skeleton's
// slots to see the garment itself. The order of the stages matters, because Done hides the camera
// that the photos need.
constexpr int kDressUpLevel = 8;
constexpr int kMostTries = 25;
constexpr float kWardrobeGrown = 2.4f;
constexpr float kLanded = 0.6f;  // A picked garment flies for 0.5 s.
constexpr float kInputTimeout = 8;

float slotAlpha(const phase8_dressup& room, const std::string& slot) {
    const engine::Skeleton& skeleton = room.shopkeeper()->skeleton();
    return skeleton.slotAlpha(skeleton.findSlot(slot));
}

// An item may cover several slots, and all of them must be fully opaque. One slot at 0.5 is enough
// to make the answer false, so a garment still fading in does not count as worn.
bool wears(const phase8_dressup& room, int category, int item) {
    for (const std::string& slot : wardrobe::slotsOfItem(category, item))
        if (slotAlpha(room, slot) < 1) return false;
    return true;
}

/// A fresh changing room, from wherever random play may have left the game.
phase8_dressup& toChangingRoom(Player& player) {
    // Each pass takes one step and then looks again, so it does not matter which screen the game
    // is on at the start of a pass.
    for (int tries = 0; tries < kMostTries; ++tries) {
        waitForStillScreen(player);
        waitForInput(player, kInputTimeout);
        // With the language popup open the room is treated as absent, so stepTowardsLevel deals
        // with the popup's screen first.
        phase8_dressup* room = isMultiLanguagePopupOpen ? nullptr : screen<phase8_dressup>(player);
        if (room) {
            // Fresh means that the camera is visible and Done has a size. After Done the camera is
            // hidden, so a finished room is left with the back key and entered anew.
            if (room->cameraButton()->isVisible() && room->doneButton()->scale() > 0) return *room;
            player.step("leave a finished changing room");
            player.back();
            continue;
        }
        // Remembered before the step, because the step itself changes the screen. Only a room
        // entered straight from the map gets the extra wait for its wardrobe to grow; the next
        // pass then returns it.
        const bool onTheMap = !isMultiLanguagePopupOpen && screen<LevelScreen>(player);
        stepTowardsLevel(player, kDressUpLevel);
        if (onTheMap) {
            // Random play may take the game elsewhere on the way: then the loop goes on from there.
            waitForStillScreen(player);
            if (screen<phase8_dressup>(player)) player.wait(kWardrobeGrown);
        }
    }
    player.fail("cannot get into the changing room");
}

/// Closes a photo left open and waits out the lock of the last tap.
void readyToTap(Player& player, phase8_dressup& room) {
    // The photo is closed first, as that tap may set the lock which the next line waits out.
    if (room.isPopupOpen()) player.tap(centreOf(*room.closeButton()));
    player.waitUntil([&] { return !room.isTouchLocked(); }, 2, "the wardrobe to take taps again");
}

void openCategory(Player& player, phase8_dressup& room, int category) {
    readyToTap(player, room);
    if (room.currentCategory() != category) {
        player.tap(centreOf(*room.categoryButton(category)));
        if (room.currentCategory() != category) player.fail("category " + std::to_string(category) + " did not open");
    }
    // Opening a category may lock the wardrobe again, so callers get it back ready for the next
    // tap.
    readyToTap(player, room);
}

/// Shows the page of the item, with the arrow that the child would use.
void showItem(Player& player, phase8_dressup& room, int category, int item) {
    // A thumbnail with a size is on the page already shown, and turning the page would hide it.
    if (room.thumbnail(category, item)->scale() > 0) return;
    readyToTap(player, room);
    player.step("turn the page to item " + std::to_string(item));
    player.tap(centreOf(wardrobe::pageOf(item) == 2 ? *room.downArrow() : *room.upArrow()));
    if (room.thumbnail(category, item)->scale() <= 0) player.fail("the arrow did not show the item's page");
}

// The category must be open already, since this turns pages but does not change the category. On
// return the flight of the garment is over, so wears can be asked at once.
void pick(Player& player, phase8_dressup& room, int category, int item) {
    showItem(player, room, category, item);
    readyToTap(player, room);
    // If item 3 is already worn, a single tap would leave 0 chosen. Two taps go from 3 to 0 and
    // back to 3.
    if (room.chosenItem(category) == item) {
        // Random play chose it before: a tap on the worn item takes it off, and the next puts it on anew.
        player.tap(centreOf(*room.thumbnail(category, item)));
        readyToTap(player, room);
    }
    player.step("pick item " + std::to_string(item) + " of category " + std::to_string(category));
    player.tap(centreOf(*room.thumbnail(category, item)));
    player.wait(kLanded);
}

void capOnAndOff(Player& player, phase8_dressup& room) {
    openCategory(player, room, wardrobe::kCap);
    pick(player, room, wardrobe::kCap, 3);
    if (!wears(room, wardrobe::kCap, 3)) player.fail("cap 3 is not on the shopkeeper");
    player.shot("cap on");
    player.step("take the cap off again");
    readyToTap(player, room);
    player.tap(centreOf(*room.thumbnail(wardrobe::kCap, 3)));
    // No wait comes before this check, so the tap itself must clear both the choice and the cap's
    // slots.
    if (wears(room, wardrobe::kCap, 3) || room.chosenItem(wardrobe::kCap) != 0) player.fail("the cap stayed on");
}

void dressInEveryCategory(Player& player, phase8_dressup& room) {
    for (int category = 1; category <= wardrobe::kCategories; ++category) {
        player.step("open category " + std::to_string(category));
        openCategory(player, room, category);
        // The remainder starts at 0, so 1 is added: with five items it runs from 0 to 4 and the
        // item from 1 to 5.
        const int item = static_cast<int>(engine::arc4random() % wardrobe::itemCount(category)) + 1;
        pick(player, room, category, item);
        player.shot("category " + std::to_string(category));
        // Both sides are compared, the room's record of the choice and the slots drawn on the
        // shopkeeper, as either could be right without the other.
        if (room.chosenItem(category) != item || !wears(room, category, item))
            player.fail("item " + std::to_string(item) + " of category " + std::to_string(category) + " is not on");
    }
    player.shot("dressed");
}

void takePhotos(Player& player, phase8_dressup& room) {
    // The cast gives null for any other kind of host, and without the recorded calls the photos
    // could not be counted.
    auto* host = dynamic_cast<engine::RecordingHost*>(demoClass::host());
    if (!host) player.fail("the game does not talk to the scripted player's host");
    for (int photo = 1; photo <= 2; ++photo) {
        player.step("take photo " + std::to_string(photo));
        readyToTap(player, room);
        player.waitUntil([&] { return room.cameraButton()->runningActions() == 0; }, 3, "the camera to rest");
        // The count is taken before the tap so that exactly one new call can be demanded: with 1
        // saved before, 2 must follow. A second save of the same photo would fail as well.
        const std::size_t saved = host->callsOf("SaveImageToGallery").size();
        player.tap(centreOf(*room.cameraButton()));
        if (!room.isPopupOpen() || !room.newestPhoto()) player.fail("no photo popped up");
        // The gallery calls are counted only after the picture files are waited for, as the save
        // may come after the popup.
        player.waitForPictureFiles("the photo's file");
        if (host->callsOf("SaveImageToGallery").size() != saved + 1) player.fail("the photo did not go to the gallery");
        if (photo == 1) player.keep(room.kPhotoFile, "photo file");
        player.wait(0.6f);
        player.shot("photo " + std::to_string(photo));
        // The two photos test both ways out: the first is closed with its button, the second must
        // leave within six seconds untouched.
        if (photo == 1) {
            player.step("close the photo");
            player.tap(centreOf(*room.closeButton()));
            if (room.isPopupOpen() || room.popupBackdrop()->opacity() != 0) player.fail("the photo did not close");
        } else {
            player.step("let the photo leave by itself");
            player.waitUntil([&] { return !room.isPopupOpen(); }, 6, "the photo to leave");
            player.wait(1.2f);
        }
    }
}

void done(Player& player, phase8_dressup& room) {
    player.step("tap Done");
    readyToTap(player, room);
    player.tap(centreOf(*room.doneButton()));
    player.wait(1.5f);
    const SettingPanel& panel = *room.settingPanel();
    // A hidden camera shows that the wardrobe has gone, the same sign by which toChangingRoom
    // knows a finished room.
    if (room.cameraButton()->isVisible()) player.fail("the wardrobe stayed after Done");
    if (panel.button(SettingPanel::kHome)->runningActions() == 0) player.fail("the home button does not pulse");
    player.shot("end");
}

void playTheLevel(Player& player) {
    phase8_dressup* room = &toChangingRoom(player);
    player.shot("start");
    player.step("tap the empty floor");
    readyToTap(player, *room);
    const int before = room->currentCategory();
    player.tap({60, 60});
    // The lock is checked too, because a tap that some control had taken could lock the wardrobe
    // without changing the category or opening a photo.
    if (room->currentCategory() != before || room->isPopupOpen() || room->isTouchLocked())
        player.fail("a tap on the floor did something");

    // The cap goes first, while its removal can be seen on its own; the round through every
    // category then puts a cap on again.
    capOnAndOff(player, *room);
    dressInEveryCategory(player, *room);
    takePhotos(player, *room);
    done(player, *room);
}

const playtest::RouteEntry route("level8", playTheLevel);

}  // namespace

namespace playtest {

void playLevel8(Player& player) {
    playTheLevel(player);
}

}  // namespace playtest
