// Level 5 as a child plays it: from the town map into the car park, a locked puzzle tapped in vain, then all twenty
// puzzles solved by dragging each trolley to its stand, with a few wrong moves on the way, to the pulsing
// next-level button.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/stored_settings.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "engine/storage/settings_store.h"
#include "levels/level5/parking_map_scene.h"
#include "levels/level5/parking_puzzle_scene.h"
#include "parking_solver.h"
#include "player.h"
#include "route_helpers.h"
#include "routes.h"
#include "routes/levels.h"
#include "toolkit/setting_panel.h"
#include "towards_level.h"

namespace {

using engine::Vec2;
using playtest::centreOf;
using playtest::Player;
using playtest::screen;
using playtest::stepTowardsLevel;

constexpr float kSecondsPerCell = 0.3f;
constexpr int kParkingLevel = 5;

/// Waits for a screen that takes touches and stays; false if none does within `seconds`. A scene that has just come
/// may still get the monkey's round at the next frame, so it must still be there a frame later.
bool settle(Player& player, float seconds) {
    for (float waited = 0; waited < seconds; waited += 0.25f) {
        const engine::Scene* seen = player.scene();
        player.wait(Player::kStep);
        if (seen && player.scene() == seen && playtest::inputOn()) return true;
        player.wait(0.25f);
    }
    return false;
}

/// From wherever the game is (after the monkey, anywhere) to the car park's map, the way a child would get there.
Phase5_LevelSelection& openTheCarPark(Player& player) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        if (!settle(player, 30)) player.fail("no screen takes touches");
        if (auto* map = screen<Phase5_LevelSelection>(player)) return *map;
        stepTowardsLevel(player, kParkingLevel);
        player.wait(2.5f);
    }
    player.fail("the car park's map could not be reached");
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

/// Taps every trolley once, which takes away whatever track it had.
void clearTracks(Player& player, const Phase5_TrolyParking& puzzle) {
    for (int t = 1; t <= puzzle.tracks().trolleyCount(); ++t) {
        if (puzzle.tracks().trackLength(t) == 0) continue;
        player.tap(centreOf(*puzzle.trolySprite(t)));
        player.wait(0.2f);
    }
}

/// False when random play took the game away from the puzzle meanwhile.
bool solve(Player& player, Phase5_TrolyParking& puzzle, bool firstVisit) {
    const int level = puzzle.currentLevel();
    player.step("solve puzzle " + std::to_string(level));
    const auto solution = solveBoard(parkingBoard(level));
    if (!solution) player.fail("puzzle " + std::to_string(level) + " has no solution");
    clearTracks(player, puzzle);
    if (firstVisit && (level == 1 || level == 2)) wrongMoves(player, puzzle, *solution);
    for (int t = 1; t <= puzzle.tracks().trolleyCount(); ++t) {
        const std::vector<int>& cells = (*solution)[static_cast<std::size_t>(t - 1)];
        if (firstVisit && level == 10 && t == 2) player.shot("puzzle 10 half drawn");
        drawTrack(player, puzzle, t, cells);
        // Random play may have left the puzzle while the finger moved: the caller finds the way back.
        if (screen<Phase5_TrolyParking>(player) != &puzzle) return false;
        if (!puzzle.tracks().isTrackComplete(t)) {
            expectTrack(player, puzzle, t, static_cast<int>(cells.size()), "the drawn track");
            player.fail("trolley " + std::to_string(t) + " did not reach its stand");
        }
    }
    return true;
}

/// On the map, the child goes on with the highest puzzle that is open.
void chooseAPuzzle(Player& player, Phase5_LevelSelection& map, bool firstVisit) {
    const int progress = storedSettings().getInt("Phase5_Level");
    if (firstVisit && progress < kParkingPuzzles) {
        player.step("tap a puzzle that is still locked");
        player.tap(centreOf(*map.levelIcon(progress + 1)));
        player.wait(1.3f);
        // The monkey may have taken the game elsewhere meanwhile, but never into the locked puzzle.
        const auto* opened = screen<Phase5_TrolyParking>(player);
        if (opened && opened->currentLevel() == progress + 1) player.fail("a locked puzzle opened");
        if (screen<Phase5_LevelSelection>(player) != &map) return;
    }
    player.step("tap puzzle " + std::to_string(std::clamp(progress, 1, kParkingPuzzles)));
    player.tap(centreOf(*map.levelIcon(std::clamp(progress, 1, kParkingPuzzles))));
    player.wait(1.5f);
}

void parkAll(Player& player) {
    std::set<int> visited;
    bool sawTheMap = false;
    for (int round = 0; round < 80; ++round) {
        if (!settle(player, 30)) player.fail("no screen takes touches");
        auto* puzzle = screen<Phase5_TrolyParking>(player);
        if (!puzzle) {
            Phase5_LevelSelection& map = openTheCarPark(player);
            if (!sawTheMap) player.shot("car park map");
            chooseAPuzzle(player, map, !sawTheMap);
            sawTheMap = true;
            continue;
        }
        if (puzzle->isLevelDone()) break;
        const int level = puzzle->currentLevel();
        const bool firstVisit = visited.insert(level).second;
        if (firstVisit && level == 1) player.shot("first puzzle");
        const int progress = storedSettings().getInt("Phase5_Level");
        if (!solve(player, *puzzle, firstVisit)) continue;
        if (firstVisit && level == 1) {
            player.wait(2);
            player.shot("first puzzle driving");
        }
        player.step("drive puzzle " + std::to_string(level));
        player.waitUntil([&] { return screen<Phase5_TrolyParking>(player) != puzzle || puzzle->isLevelDone(); }, 40,
                         "the drive to end");
        if (level == progress && storedSettings().getInt("Phase5_Level") <= progress)
            player.fail("solving puzzle " + std::to_string(level) + " opened no new puzzle");
    }

    player.step("wait for the next-level button");
    auto* last = screen<Phase5_TrolyParking>(player);
    if (!last || !last->isLevelDone()) player.fail("the last puzzle was not reached");
    engine::MenuItem& next = *last->settingPanel()->button(SettingPanel::kNextLevel);
    player.waitUntil([&] { return next.isVisible() && next.runningActions() > 0; }, 20,
                     "the next-level button to pulse");
    if (!playtest::inputOn()) player.fail("the next-level button does not take touches");
    if (storedSettings().getInt("Phase5_Level") < kParkingPuzzles + 1) player.fail("the progress was not stored");
    player.wait(1);
    player.shot("next level pulsing");
}

const playtest::RouteEntry route("level5", parkAll);

}  // namespace

namespace playtest {

void playLevel5(Player& player) {
    parkAll(player);
}

}  // namespace playtest
