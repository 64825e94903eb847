// The menus as a child plays them: the splash, the title screen's family, the settings column, sharing, the
// language popup and its stored choice, the town map and the ways back to the title.

#include <string>

#include "app/host_bridge.h"
#include "app/stored_settings.h"
#include "engine/host/recording_host.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "engine/scene/transition.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/storage/settings_store.h"
#include "globals/language.h"
#include "globals/menus.h"
#include "menus/language_selection.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "player.h"
#include "route_helpers.h"
#include "routes.h"
#include "toolkit/setting_panel.h"

namespace {

using engine::Vec2;
using playtest::centreOf;
using playtest::Player;
using playtest::screen;
using playtest::waitForInput;
using playtest::waitForStillScreen;

constexpr int kFrenchCard = 1;
constexpr int kFrench = 19;
constexpr float kInputTimeout = 8;
// Random play takes a round in each scene that it comes to, until its time is up: this many tries outlast it.
constexpr int kMostTries = 25;

// Game scenes listen to the back key from 1 s after they are built.
constexpr float kBackKeyWait = 1.5f;

/// A point of the title's street where nothing answers a tap.
Vec2 emptyStreet(Player& player, MainScreen& title) {
    for (float y = 40; y < 740; y += 20) {
        for (float x = 40; x < 1000; x += 20) {
            const Vec2 local = title.toLocal({x, y});
            bool taken = title.playButton()->boundingBox().contains(local) ||
                         title.languageButton()->boundingBox().contains(local) ||
                         title.titleBackground()->boundingBox().contains(local) || x < 160;
            for (int n = 1; n <= MainScreen::kCharacterCount; ++n)
                taken = taken || title.character(n)->boundingBox().contains(local);
            if (!taken) return {x, y};
        }
    }
    player.fail("the title screen has no empty ground to tap");
}

/// Plays on until a scene has stood still for long enough that nothing it had asked for is still on its way.
/// Gets back to a title screen that takes touches, from wherever the monkey left the game.
MainScreen& toTitle(Player& player) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        waitForStillScreen(player);
        if (!screen<LevelScreen>(player) && !screen<MainScreen>(player)) {
            // A level that the monkey opened: its back key leads to the level screen.
            player.wait(kBackKeyWait);
            player.back();
            waitForStillScreen(player);
        }
        if (screen<LevelScreen>(player)) {
            waitForInput(player, kInputTimeout);
            if (isMultiLanguagePopupOpen) player.back();
            player.back();
            waitForStillScreen(player);
        }
        if (MainScreen* title = screen<MainScreen>(player)) {
            waitForInput(player, kInputTimeout);
            if (!isMultiLanguagePopupOpen) return *title;
            player.back();
            waitForInput(player, kInputTimeout);
            if (screen<MainScreen>(player) == title) return *title;
        }
    }
    player.fail("cannot get back to the title screen from " + player.sceneName() +
                (isMultiLanguagePopupOpen ? " with its language popup open" : "") +
                (playtest::inputOn() ? "" : ", input off"));
}

void tapTheFamily(Player& player, MainScreen& title) {
    player.step("tap each of the family");
    // The skateboarder rolls in first.
    player.waitUntil([&] { return title.character(1)->runningActions() == 0; }, 3, "the skateboarder to stop");
    for (int n = 1; n <= MainScreen::kCharacterCount; ++n) {
        engine::SkeletonNode& cat = *title.character(n);
        if (cat.runningActions() > 0) continue;  // Still busy from an earlier tap.
        // Aim at a part of the character that no one in front of it in the tap order covers.
        const engine::Rect box = cat.boundingBox();
        std::optional<Vec2> aim;
        for (float fy = 0.3f; fy < 0.9f && !aim; fy += 0.1f) {
            for (float fx = 0.3f; fx < 0.8f && !aim; fx += 0.1f) {
                const Vec2 local{box.x + box.width * fx, box.y + box.height * fy};
                bool covered = title.playButton()->boundingBox().contains(local);
                for (int other = 1; other <= MainScreen::kCharacterCount; ++other) {
                    if (other != n && title.character(other)->runningActions() == 0 &&
                        title.character(other)->boundingBox().contains(local))
                        covered = true;
                }
                if (!covered) aim = local;
            }
        }
        if (!aim) continue;
        player.tap(title.toWorld(*aim));
        if (cat.runningActions() == 0) player.fail("character " + std::to_string(n) + " did not answer its tap");
        player.wait(0.5f);
    }
    player.shot("the family answering");
}

void openAndCloseTheColumn(Player& player, MainScreen& title) {
    SettingPanel& panel = *title.settingPanel();
    for (int turn = 0; turn < 2; ++turn) {
        player.step(panel.isOpen() ? "close the settings column" : "open the settings column");
        const bool wasOpen = panel.isOpen();
        player.tap(centreOf(*panel.button(SettingPanel::kGear)));
        player.wait(0.7f);
        if (panel.isOpen() == wasOpen) player.fail("the gear did not move the column");
    }
}

void share(Player& player, MainScreen& title) {
    player.step("share the title screen");
    SettingPanel& panel = *title.settingPanel();
    if (!panel.isOpen()) {
        player.tap(centreOf(*panel.button(SettingPanel::kGear)));
        player.wait(0.7f);
    }
    auto* host = dynamic_cast<engine::RecordingHost*>(demoClass::host());
    if (!host) player.fail("the game does not talk to the scripted player's host");
    const std::size_t sharedBefore = host->callsOf("SaveImageAndroidJNI").size();
    player.tap(centreOf(*panel.button(SettingPanel::kShare)));
    player.waitForPictureFiles("the shared picture");
    if (host->callsOf("SaveImageAndroidJNI").size() != sharedBefore + 1) player.fail("the picture was not shared");
    player.wait(2.2f);
}

/// The play button grows in with the title; the child taps it once it is there.
void tapPlay(Player& player, MainScreen& title) {
    waitForInput(player, kInputTimeout);
    player.waitUntil([&] { return title.playButton()->scale() >= 0.9f; }, kInputTimeout, "the play button");
    player.tap(centreOf(*title.playButton()));
}

/// The iris that the last move started leads to the scene `name`. Checked while the iris runs, before anyone
/// plays in the new scene.
void expectIrisTo(Player& player, const std::string& name) {
    engine::Transition* iris = nullptr;
    player.waitUntil(
        [&] { return (iris = dynamic_cast<engine::Transition*>(engine::Director::current().runningScene())); }, 3,
        "the iris to " + name);
    if (!iris->incoming() || iris->incoming()->name() != name)
        player.fail("the iris leads to " + (iris->incoming() ? iris->incoming()->name() : "nothing") + ", not " + name);
}

/// The town map, taking touches, from wherever the game is.
LevelScreen& toMap(Player& player) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        waitForStillScreen(player);
        if (LevelScreen* map = screen<LevelScreen>(player); map && !isMultiLanguagePopupOpen) {
            waitForInput(player, kInputTimeout);
            return *map;
        }
        tapPlay(player, toTitle(player));
    }
    player.fail("cannot get to the town map");
}

void pickFrench(Player& player) {
    // Someone else may play in the new title before the route looks: the choice is made again until it shows.
    for (int tries = 0; tries < kMostTries; ++tries) {
        MainScreen& title = toTitle(player);
        player.step("open the language popup");
        player.tap(centreOf(*title.languageButton()));
        player.wait(0.5f);
        auto* popup = dynamic_cast<LanguageSelection*>(title.childByTag(MainScreen::kPopupTag));
        if (!popup || !isMultiLanguagePopupOpen) player.fail("the language button opened no popup");
        player.shot("language popup");
        if (tries == 0) {
            player.step("close the language popup");
            player.tap(centreOf(*popup->closeButton()));
            player.wait(0.2f);
            if (title.childByTag(MainScreen::kPopupTag) || isMultiLanguagePopupOpen)
                player.fail("the popup did not close");
            player.tap(centreOf(*title.languageButton()));
            player.wait(0.5f);
            popup = dynamic_cast<LanguageSelection*>(title.childByTag(MainScreen::kPopupTag));
            if (!popup) player.fail("the language button opened no popup again");
        }

        player.step("pick French");
        title.setName("before the choice");
        player.tap(centreOf(*popup->card(kFrenchCard)));
        waitForStillScreen(player);
        MainScreen* french = screen<MainScreen>(player);
        engine::SettingsStore& settings = storedSettings();
        if (french && french->name() != "before the choice" && settings.getBool("IsLocalAppLanguage") &&
            settings.getInt("MyMultiLanguageID") == kFrench && LanguageID == kFrench && !french->hasCompositeTitle()) {
            player.wait(3);
            player.shot("title in French");
            return;
        }
    }
    player.fail("the title does not show the stored choice of French");
}

void visitTheMap(Player& player) {
    player.step("play");
    tapPlay(player, toTitle(player));
    expectIrisTo(player, "LevelScreen");
    LevelScreen* map = &toMap(player);

    player.step("tap the empty road on the map");
    const int chosenBefore = map->selectedLevel();
    player.tap({20, 20});
    player.wait(1.5f);
    if (screen<LevelScreen>(player) != map || map->selectedLevel() != chosenBefore)
        player.fail("a tap on the road chose something");

    player.step("make the driver laugh");
    if (map->driver()->runningActions() > 0) player.wait(4.1f);
    player.tap(centreOf(*map->driver()));
    if (map->driver()->runningActions() == 0) player.fail("the driver did not laugh");

    player.step("choose level 1");
    player.tap(centreOf(*map->number(1)));
    if (map->selectedLevel() != 1) player.fail("level 1 was not chosen");
    player.wait(0.3f);
    player.shot("level 1 chosen");
    waitForStillScreen(player);
    if (!screen<LevelScreen>(player)) player.back();  // Every level's back key leads to the map.
    map = &toMap(player);

    player.step("open the language popup on the map and close it with the back key");
    player.tap(centreOf(*map->languageButton()));
    player.wait(0.5f);
    if (!map->childByTag(LevelScreen::kPopupTag)) player.fail("the map's language button opened no popup");
    player.back();
    if (map->childByTag(LevelScreen::kPopupTag) || isMultiLanguagePopupOpen) player.fail("the back key left it open");

    player.step("back to the title by the back button");
    player.tap(centreOf(*map->backButton()));
    expectIrisTo(player, "MainScreen");
}

void backKeyFromTheMap(Player& player) {
    player.step("back to the title by the back key");
    toMap(player);
    player.back();
    expectIrisTo(player, "MainScreen");
    toTitle(player);
}

const playtest::RouteEntry route("menus", [](Player& player) {
    player.step("splash and title");
    MainScreen* title = &toTitle(player);
    player.shot("title");

    player.step("tap the empty street");
    const Vec2 street = emptyStreet(player, *title);
    player.tap(street);
    player.wait(0.5f);
    if (screen<MainScreen>(player) != title || title->childByTag(MainScreen::kPopupTag))
        player.fail("a tap on the empty street did something");

    tapTheFamily(player, *title);
    openAndCloseTheColumn(player, toTitle(player));
    share(player, toTitle(player));
    pickFrench(player);
    visitTheMap(player);
    backKeyFromTheMap(player);
});

}  // namespace
