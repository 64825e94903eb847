// Level 5 as a child plays it: from the town map into the car park, a locked puzzle tapped in vain, then all twenty
// puzzles solved by dragging each trolley to its stand, with a few wrong moves on the way, to the pulsing
// next-level button.

#include <string>
#include <vector>

#include "app/stored_settings.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "engine/storage/settings_store.h"
#include "levels/level5/parking_map_scene.h"
#include "levels/level5/parking_puzzle_scene.h"
#include "menus/level_screen.h"
#include "menus/main_screen.h"
#include "parking_solver.h"
#include "player.h"
#include "routes.h"
#include "toolkit/setting_panel.h"

namespace {

using engine::Vec2;
using playtest::Player;

constexpr float kInputTimeout = 8;
constexpr float kSecondsPerCell = 0.3f;
constexpr int kParkingLevel = 5;

template <class Layer>
Layer* screen(Player& player) {
    engine::Scene* scene = player.scene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->children()) {
        if (auto* layer = dynamic_cast<Layer*>(child)) return layer;
    }
    return nullptr;
}

Vec2 centreOf(const engine::Node& node) {
    const engine::Rect box = node.boundingBox();
    return node.parent() ? node.parent()->toWorld(box.centre()) : box.centre();
}

void waitForInput(Player& player) {
    player.waitUntil([&] { return engine::Director::current().events().isEnabled() && player.scene(); }, kInputTimeout,
                     "the screen to take touches");
}

Phase5_LevelSelection& openTheCarPark(Player& player) {
    player.step("from the title to the town map");
    player.waitForScene("MainScreen");
    waitForInput(player);
    auto* title = screen<MainScreen>(player);
    player.waitUntil([&] { return title->playButton()->scale() >= 0.9f; }, kInputTimeout, "the play button");
    player.tap(centreOf(*title->playButton()));
    player.waitForScene("LevelScreen");
    waitForInput(player);

    player.step("tap the car park on the town map");
    player.tap(centreOf(*screen<LevelScreen>(player)->number(kParkingLevel)));
    player.waitForScene("Phase5_LevelSelection");
    waitForInput(player);
    return *screen<Phase5_LevelSelection>(player);
}

/// The puzzle that is running once it takes touches, other than `previous`.
Phase5_TrolyParking& nextPuzzle(Player& player, const Phase5_TrolyParking* previous) {
    player.waitUntil(
        [&] {
            auto* puzzle = screen<Phase5_TrolyParking>(player);
            return puzzle && puzzle != previous && engine::Director::current().events().isEnabled();
        },
        40, "the next puzzle to take touches");
    return *screen<Phase5_TrolyParking>(player);
}

/// The path a finger takes to draw a track: from the trolley the child sees through the middle of every cell.
std::vector<Vec2> fingerPath(const Phase5_TrolyParking& puzzle, int trolley, const std::vector<int>& cells) {
    std::vector<Vec2> path{centreOf(*puzzle.trolySprite(trolley))};
    for (std::size_t i = 1; i < cells.size(); ++i) path.push_back(puzzle.toWorld(puzzle.tracks().centre(cells[i])));
    return path;
}

void drawTrack(Player& player, const Phase5_TrolyParking& puzzle, int trolley, const std::vector<int>& cells) {
    const std::vector<Vec2> path = fingerPath(puzzle, trolley, cells);
    player.dragAlong(path, kSecondsPerCell * static_cast<float>(cells.size()));
    player.wait(0.2f);  // Every lift holds input back for a moment.
}

void expectTrack(Player& player, const Phase5_TrolyParking& puzzle, int trolley, int length, const char* what) {
    if (puzzle.tracks().trackLength(trolley) != length) {
        player.fail(std::string(what) + ": trolley " + std::to_string(trolley) + " has a track of " +
                    std::to_string(puzzle.tracks().trackLength(trolley)) + " cells, not " + std::to_string(length));
    }
}

/// Wrong moves, each seen undone: a track dragged back into its trolley, and one pushed into another trolley's stand.
void wrongMoves(Player& player, Phase5_TrolyParking& puzzle, const std::vector<std::vector<int>>& solution) {
    const std::vector<int>& first = solution.front();
    player.step("draw two cells and drag back into the trolley");
    std::vector<Vec2> there = fingerPath(puzzle, 1, {first[0], first[1], first[2]});
    there.push_back(puzzle.toWorld(puzzle.tracks().centre(first[1])));
    there.push_back(puzzle.toWorld(puzzle.tracks().centre(first[0])));
    player.dragAlong(there, 1.5f);
    player.wait(0.2f);
    expectTrack(player, puzzle, 1, 0, "dragged back into its trolley");

    if (puzzle.tracks().trolleyCount() < 2) return;
    player.step("push a track into another trolley's stand");
    const int otherStand = puzzle.tracks().standCell(2);
    std::vector<Vec2> wrong = fingerPath(puzzle, 1, first);
    wrong.resize(2);
    wrong.push_back(puzzle.toWorld(puzzle.tracks().centre(otherStand)));
    player.dragAlong(wrong, 1.2f);
    player.wait(0.2f);
    if (puzzle.tracks().boxStep(1, otherStand) != 0) player.fail("a track ran into another trolley's stand");
}

void solve(Player& player, Phase5_TrolyParking& puzzle) {
    const int level = puzzle.currentLevel();
    player.step("solve puzzle " + std::to_string(level));
    const auto solution = solveBoard(parkingBoard(level));
    if (!solution) player.fail("puzzle " + std::to_string(level) + " has no solution");
    if (level == 1 || level == 2) wrongMoves(player, puzzle, *solution);
    for (int t = 1; t <= puzzle.tracks().trolleyCount(); ++t) {
        const std::vector<int>& cells = (*solution)[static_cast<std::size_t>(t - 1)];
        if (level == 10 && t == 2) player.shot("puzzle 10 half drawn");
        drawTrack(player, puzzle, t, cells);
        if (!puzzle.tracks().isTrackComplete(t)) {
            expectTrack(player, puzzle, t, static_cast<int>(cells.size()), "the drawn track");
            player.fail("trolley " + std::to_string(t) + " did not reach its stand");
        }
    }
}

void parkAll(Player& player) {
    Phase5_LevelSelection& map = openTheCarPark(player);
    player.shot("car park map");

    player.step("tap a puzzle that is still locked");
    player.tap(centreOf(*map.levelIcon(2)));
    player.wait(1.3f);
    if (!screen<Phase5_LevelSelection>(player)) player.fail("a locked puzzle opened");

    player.step("tap the first puzzle");
    player.tap(centreOf(*map.levelIcon(1)));
    const Phase5_TrolyParking* previous = nullptr;
    for (int level = 1; level <= kParkingPuzzles; ++level) {
        Phase5_TrolyParking& puzzle = nextPuzzle(player, previous);
        if (puzzle.currentLevel() != level) player.fail("puzzle " + std::to_string(level) + " did not follow");
        if (level == 1) player.shot("first puzzle");
        solve(player, puzzle);
        if (level == 1) {
            player.wait(2);
            player.shot("first puzzle driving");
        }
        previous = &puzzle;
    }

    player.step("wait for the next-level button");
    auto& last = *screen<Phase5_TrolyParking>(player);
    engine::MenuItem& next = *last.settingPanel()->button(SettingPanel::kNextLevel);
    player.waitUntil([&] { return last.isLevelDone() && next.isVisible() && next.runningActions() > 0; }, 20,
                     "the next-level button to pulse");
    waitForInput(player);
    if (storedSettings().getInt("Phase5_Level") != kParkingPuzzles + 1) player.fail("the progress was not stored");
    player.wait(1);
    player.shot("next level pulsing");
}

const playtest::RouteEntry route("level5", parkAll);

}  // namespace
