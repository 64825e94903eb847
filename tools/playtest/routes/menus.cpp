// The menus as a child plays them: the splash, the title screen's family, the settings column, sharing, the
// language popup and its stored choice, the town map and the ways back to the title.

#include <string>

#include "app/host_bridge.h"
#include "app/stored_settings.h"
#include "engine/host/recording_host.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/storage/settings_store.h"
#include "globals/language.h"
#include "globals/menus.h"
#include "menus/language_selection.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "player.h"
#include "routes.h"
#include "toolkit/setting_panel.h"

namespace {

using engine::Vec2;
using playtest::Player;

constexpr int kFrenchCard = 1;
constexpr int kFrench = 19;
constexpr float kInputTimeout = 8;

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

/// The middle of what the child sees of a node: its box in its parent, carried into the window.
Vec2 centreOf(const engine::Node& node) {
    const engine::Rect box = node.boundingBox();
    return node.parent() ? node.parent()->toWorld(box.centre()) : box.centre();
}

void waitForInput(Player& player) {
    player.waitUntil([&] { return engine::Director::current().events().isEnabled() && player.scene(); }, kInputTimeout,
                     "the screen to take touches");
}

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

/// Gets back to a title screen that takes touches, from wherever the monkey left the game.
MainScreen& toTitle(Player& player) {
    player.waitUntil([&] { return player.scene() != nullptr; }, kInputTimeout, "a scene");
    if (screen<LevelScreen>(player)) {
        waitForInput(player);
        if (isMultiLanguagePopupOpen) player.back();
        player.back();
    }
    MainScreen& title = expect<MainScreen>(player, "MainScreen");
    waitForInput(player);
    if (isMultiLanguagePopupOpen) {
        player.back();
        waitForInput(player);
    }
    return title;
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
    if (host->callsOf("SaveImageAndroidJNI").size() != sharedBefore + 1) player.fail("the picture was not shared");
    player.wait(2.2f);
}

void pickFrench(Player& player, MainScreen& title) {
    player.step("open the language popup and close it");
    player.tap(centreOf(*title.languageButton()));
    player.wait(0.5f);
    auto* popup = dynamic_cast<LanguageSelection*>(title.childByTag(MainScreen::kPopupTag));
    if (!popup || !isMultiLanguagePopupOpen) player.fail("the language button opened no popup");
    player.shot("language popup");
    player.tap(centreOf(*popup->closeButton()));
    player.wait(0.2f);
    if (title.childByTag(MainScreen::kPopupTag) || isMultiLanguagePopupOpen) player.fail("the popup did not close");

    player.step("pick French in the language popup");
    player.tap(centreOf(*title.languageButton()));
    player.wait(0.5f);
    popup = dynamic_cast<LanguageSelection*>(title.childByTag(MainScreen::kPopupTag));
    if (!popup) player.fail("the language button opened no popup");
    player.tap(centreOf(*popup->card(kFrenchCard)));
    MainScreen& french = expect<MainScreen>(player, "MainScreen");
    if (&french == &title) player.fail("the title was not built again");
    engine::SettingsStore& settings = storedSettings();
    if (!settings.getBool("IsLocalAppLanguage") || settings.getInt("MyMultiLanguageID") != kFrench)
        player.fail("the choice of French was not stored");
    if (LanguageID != kFrench || french.hasCompositeTitle()) player.fail("the title does not show French");
    player.wait(3);
    player.shot("title in French");
}

/// The play button grows in with the title; the child taps it once it is there.
void tapPlay(Player& player, MainScreen& title) {
    waitForInput(player);
    player.waitUntil([&] { return title.playButton()->scale() >= 0.9f; }, kInputTimeout, "the play button");
    player.tap(centreOf(*title.playButton()));
}

void visitTheMap(Player& player, MainScreen& title) {
    player.step("play");
    tapPlay(player, title);
    LevelScreen& map = expect<LevelScreen>(player, "LevelScreen");
    waitForInput(player);

    player.step("tap the empty road on the map");
    player.tap({20, 20});
    player.wait(1.5f);
    if (!screen<LevelScreen>(player) || map.selectedLevel() != 0) player.fail("a tap on the road chose something");

    player.step("make the driver laugh");
    player.tap(centreOf(*map.driver()));
    if (map.driver()->runningActions() == 0) player.fail("the driver did not laugh");

    player.step("choose a level that is not in the shop yet");
    player.tap(centreOf(*map.number(1)));
    if (map.selectedLevel() != 1) player.fail("level 1 was not chosen");
    player.wait(1.5f);
    if (screen<LevelScreen>(player)) {
        waitForInput(player);  // No scene for it yet: the map takes touches again.
    }

    player.step("open the language popup on the map and close it with the back key");
    LevelScreen& still = expect<LevelScreen>(player, "LevelScreen");
    player.tap(centreOf(*still.languageButton()));
    player.wait(0.5f);
    if (!still.childByTag(LevelScreen::kPopupTag)) player.fail("the map's language button opened no popup");
    player.back();
    if (still.childByTag(LevelScreen::kPopupTag) || isMultiLanguagePopupOpen) player.fail("the back key left it open");

    player.step("back to the title by the back button");
    player.tap(centreOf(*still.backButton()));
    expect<MainScreen>(player, "MainScreen");
}

void backKeyFromTheMap(Player& player) {
    player.step("back to the title by the back key");
    tapPlay(player, toTitle(player));
    expect<LevelScreen>(player, "LevelScreen");
    waitForInput(player);
    player.back();
    expect<MainScreen>(player, "MainScreen");
}

const playtest::RouteEntry route("menus", [](Player& player) {
    player.step("splash and title");
    MainScreen* title = &expect<MainScreen>(player, "MainScreen");
    waitForInput(player);
    player.shot("title");

    player.step("tap the empty street");
    title = &toTitle(player);
    const Vec2 street = emptyStreet(player, *title);
    player.tap(street);
    player.wait(0.5f);
    if (screen<MainScreen>(player) != title || title->childByTag(MainScreen::kPopupTag))
        player.fail("a tap on the empty street did something");

    tapTheFamily(player, *title);
    openAndCloseTheColumn(player, toTitle(player));
    share(player, toTitle(player));
    pickFrench(player, toTitle(player));
    visitTheMap(player, toTitle(player));
    backKeyFromTheMap(player);
});

}  // namespace
