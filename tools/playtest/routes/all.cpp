// The whole game as a child plays it from the first launch: the splash, the title and the town map, every level in
// turn by its next-level button, level 7 once by each stand, and then every level again in another order, each
// chosen on the town map and left by the home button. At the end every screen of the game has been played.

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/transition.h"
#include "player.h"
#include "route_helpers.h"
#include "routes.h"
#include "routes/levels.h"
#include "toolkit/game_scene.h"
#include "toolkit/screen.h"
#include "toolkit/setting_panel.h"
#include "towards_level.h"

namespace {

using playtest::centreOf;
using playtest::Player;
using playtest::screen;

constexpr float kSceneTimeout = 20;
constexpr float kStepTimeout = 3;
constexpr int kMostSteps = 40;  // Random play may take the game anywhere on the way to a level.
constexpr int kLevels = 8;

// The scene that each level opens with, from the next-level button or the town map.
const std::array<std::string, kLevels + 1> kFirstScenes = {"",
                                                           "Phase_1",
                                                           "Phase2_View1_ZigPuzzel",
                                                           "phase3_foodview",
                                                           "Phase4",
                                                           "Phase5_LevelSelection",
                                                           "Phase6",
                                                           "phase7_selectionView",
                                                           "phase8_dressup"};

// Every screen a child can come to.
const std::vector<std::string> kEveryScene = {"SplashActivity",
                                              "MainScreen",
                                              "LevelScreen",
                                              "Phase_1",
                                              "Shoping_view",
                                              "Laser_Print_view",
                                              "MoneyCollection",
                                              "BagPackingView",
                                              "Phase2_View1_ZigPuzzel",
                                              "Phase2_View2_shoppingView",
                                              "phase3_foodview",
                                              "Phase4",
                                              "Phase5_LevelSelection",
                                              "Phase5_TrolyParking",
                                              "Phase6",
                                              "phase7_selectionView",
                                              "phase7_cakeview1",
                                              "phase7_cakeview2",
                                              "phase7_candyView1",
                                              "phase7_candyView2",
                                              "phase8_dressup"};

enum class Stand { cake, candy };

void play(Player& player, int level, Stand stand) {
    player.step("play level " + std::to_string(level));
    switch (level) {
        case 1: playtest::playLevel1(player); break;
        case 2: playtest::playLevel2(player); break;
        case 3: playtest::playLevel3(player); break;
        case 4: playtest::playLevel4(player); break;
        case 5: playtest::playLevel5(player); break;
        case 6: playtest::playLevel6(player); break;
        case 7: stand == Stand::cake ? playtest::playLevel7Cake(player) : playtest::playLevel7Candy(player); break;
        default: playtest::playLevel8(player); break;
    }
}

/// The name of the scene that the change under way brings; empty while none is under way and none has come.
std::string arriving(Player& player, const engine::Scene* left) {
    auto* iris = dynamic_cast<engine::Transition*>(engine::Director::current().runningScene());
    if (iris && iris->incoming()) return iris->incoming()->name();
    if (player.scene() && player.scene() != left) return player.sceneName();
    return {};
}

/// Taps a button of the running scene's settings panel once it takes touches; it must lead to the scene `next`.
void leaveBy(Player& player, SettingPanel::ButtonIndex index, const std::string& next, const std::string& what) {
    player.step("tap the " + what + " button in " + player.sceneName());
    playtest::waitForInput(player, kSceneTimeout);
    auto* layer = screen<GameScene>(player);
    if (!layer || !layer->settingPanel()) player.fail("no settings panel to leave " + player.sceneName() + " by");
    const engine::MenuItem& button = *layer->settingPanel()->button(index);
    if (!button.isVisible() || button.scale() < 0.5f) player.fail("the " + what + " button is not there");
    const engine::Scene* left = player.scene();
    player.tap(centreOf(button));
    std::string came;
    player.waitUntil([&] { return !(came = arriving(player, left)).empty(); }, kSceneTimeout,
                     "the " + what + " button to lead on");
    if (came != next) player.fail("the " + what + " button led to " + came + ", not " + next);
}

/// From wherever the game is, by the title's play button, the town map's numbers and the back key, into `level`.
void enterLevel(Player& player, int level) {
    for (int step = 0; step < kMostSteps; ++step) {
        player.waitUntil([&] { return playtest::takesTouches(player) && player.sceneName() != "SplashActivity"; },
                         kSceneTimeout, "a screen that takes touches");
        if (player.sceneName() == kFirstScenes[level] && !sceneChangeUnderway()) return;
        const engine::Scene* before = player.scene();
        playtest::stepTowardsLevel(player, level);
        for (float waited = 0; waited < kStepTimeout; waited += Player::kStep) {
            if (sceneChangeUnderway() || player.scene() != before) break;
            player.wait(Player::kStep);
        }
    }
    player.fail("level " + std::to_string(level) + " could not be reached");
}

/// Another order than one to eight, drawn from the seed.
std::vector<int> anotherOrder(std::uint64_t seed) {
    std::vector<int> order;
    for (int level = 1; level <= kLevels; ++level) order.push_back(level);
    std::mt19937_64 random(seed);
    while (std::is_sorted(order.begin(), order.end())) std::shuffle(order.begin(), order.end(), random);
    return order;
}

void firstLaunch(Player& player) {
    player.step("the first launch");
    enterLevel(player, 1);
    const std::vector<std::string> opening{"SplashActivity", "MainScreen", "LevelScreen"};
    const auto& seen = player.scenesSeen();
    if (seen.size() < opening.size() || !std::equal(opening.begin(), opening.end(), seen.begin()))
        player.fail("the game did not open with the splash, the title and the town map");
}

void oneToEight(Player& player) {
    for (int level = 1; level <= kLevels; ++level) {
        play(player, level, Stand::cake);
        if (level < kLevels) leaveBy(player, SettingPanel::kNextLevel, kFirstScenes[level + 1], "next-level");
    }
    leaveBy(player, SettingPanel::kHome, "LevelScreen", "home");

    player.step("level 7 by the candy stand");
    enterLevel(player, 7);
    play(player, 7, Stand::candy);
    leaveBy(player, SettingPanel::kNextLevel, kFirstScenes[8], "next-level");
    leaveBy(player, SettingPanel::kHome, "LevelScreen", "home");
}

void inAnotherOrder(Player& player, std::uint64_t seed) {
    for (int level : anotherOrder(seed)) {
        player.step("choose level " + std::to_string(level) + " on the town map");
        enterLevel(player, level);
        play(player, level, seed % 2 == 0 ? Stand::candy : Stand::cake);
        leaveBy(player, SettingPanel::kHome, "LevelScreen", "home");
    }
}

void everySceneSeen(Player& player) {
    std::string missed;
    for (const std::string& name : kEveryScene) {
        const auto& seen = player.scenesSeen();
        if (std::find(seen.begin(), seen.end(), name) == seen.end()) missed += " " + name;
    }
    if (!missed.empty()) player.fail("the whole game never showed" + missed);
}

const playtest::RouteEntry route("all", [](Player& player) {
    firstLaunch(player);
    oneToEight(player);
    inAnotherOrder(player, player.seed());
    everySceneSeen(player);
});

}  // namespace
