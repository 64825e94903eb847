// The map and the puzzle scenes on the game's own baked pictures, with a director that draws nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include <unistd.h>

#include "engine/app/application.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "globals/layout.h"
#include "globals/navigation.h"
#include "levels/level5/parking_map_scene.h"
#include "levels/level5/parking_puzzle_scene.h"
#include "parking_solver.h"
#include "support/game_stage.h"
#include "support/seen_finger.h"
#include "toolkit/screen.h"
#include "toolkit/setting_panel.h"

// The map and the puzzle lead to each other here, so both are built for real; other screens become
// empty scenes, which is enough to leave for.
std::unique_ptr<engine::Scene> makeScene(Screen screen) {
    switch (screen) {
        case Screen::parkingMap: return GameScene::scene<Phase5_LevelSelection>();
        case Screen::parkingPuzzle: return GameScene::scene<Phase5_TrolyParking>();
        default: return std::make_unique<engine::Scene>();
    }
}

namespace {

using engine::Vec2;
using stage_support::kFrame;

// Gives each test a director, a writable folder of its own and the helpers to open a screen and
// play it. Puzzle and trolley numbers passed to the helpers count from 1.
class ParkingStage : public stage_support::GameStage<stage_support::RecordingDevice> {
protected:
    ParkingStage() { setUp(); }
    /// On a device that draws for real.
    explicit ParkingStage(std::unique_ptr<engine::Graphics> drawing) : GameStage(std::move(drawing)) { setUp(); }
    void setUp() {
        std::filesystem::create_directories(writable_);
        useBakedFiles();
        director_->files().setWritablePath(writable_.string());
        // These are globals that outlive a test, so they are put back before each one; starting a
        // puzzle from the map, for instance, leaves runningView at 5.
        runningView = 1;
        I5_Width = 110;
    }
    // The director goes first, so it no longer exists when its writable folder is deleted.
    ~ParkingStage() override {
        director_.reset();
        std::filesystem::remove_all(writable_);
    }

    /// Starts a screen at `puzzle`, with `progress` stored, and waits until it takes touches.
    template <class Layer>
    Layer& open(Screen screen, int puzzle, int progress) {
        // The stored progress and the chosen puzzle must be in place before goTo, because the new
        // screen takes its state from them.
        settings_.setInt("Phase5_Level", progress);
        Phase5_Level = puzzle;
        goTo(screen, kNoIris);
        seconds(3.1f);
        Layer* layer = running<Layer>();
        EXPECT_TRUE(layer);
        return *layer;
    }
    bool inputOn() const { return director_->events().isEnabled(); }
    /// A finger from the trolley through the middles of the cells, one move a frame.
    void drag(const Phase5_TrolyParking& puzzle, int trolley, const std::vector<int>& cells) {
        // The finger goes down on the middle of the picture, not on the start cell's centre, since
        // a waiting trolley stands backed off. The loop therefore starts at cells[1]: for {24, 1,
        // 2} the finger presses the trolley, moves to 1 and 2, and lifts at 2.
        const Vec2 from = puzzle.toWorld(puzzle.trolySprite(trolley)->boundingBox().centre());
        director_->touch(engine::TouchPhase::began, 0, from);
        director_->frame(kFrame);
        for (std::size_t i = 1; i < cells.size(); ++i) {
            director_->touch(engine::TouchPhase::moved, 0, puzzle.toWorld(puzzle.tracks().centre(cells[i])));
            // A frame after each touch lets the game handle one cell before the next arrives.
            director_->frame(kFrame);
        }
        director_->touch(engine::TouchPhase::ended, 0, puzzle.toWorld(puzzle.tracks().centre(cells.back())));
        director_->frame(kFrame);
    }
    // Draws the solver's track for one trolley after another. The solution counts from 0 and
    // trolleys from 1, hence t - 1.
    void solve(Phase5_TrolyParking& puzzle) {
        const auto solution = solveBoard(parkingBoard(puzzle.currentLevel()));
        ASSERT_TRUE(solution);
        for (int t = 1; t <= puzzle.tracks().trolleyCount(); ++t) {
            drag(puzzle, t, (*solution)[static_cast<std::size_t>(t - 1)]);
            // There is no pause after the last trolley, so the caller sees the board right after
            // the solving lift.
            if (t < puzzle.tracks().trolleyCount()) seconds(0.2f);
        }
    }

    std::filesystem::path writable_ =
        std::filesystem::temp_directory_path() / ("parking-" + std::to_string(::getpid()));
};

TEST_F(ParkingStage, TheMapOpensPuzzlesUpToTheStoredProgress) {
    struct Case {
        int progress;
        int playing;
        int open;
        int wobbling;
    };
    // After puzzle 20 the progress reads 21: every puzzle is open, and the last one wobbles.
    const Case cases[] = {{0, 1, 0, 1}, {1, 1, 1, 1}, {7, 3, 7, 3}, {21, 21, 20, 20}};
    // With progress 7, icons 1 to 7 are fully opaque, 8 to 20 stand at 150 and only icon 7
    // wobbles. With progress 0, icon 1 wobbles although it still looks closed.
    for (const Case& c : cases) {
        auto& map = open<Phase5_LevelSelection>(Screen::parkingMap, c.playing, c.progress);
        for (int i = 1; i <= kParkingPuzzles; ++i) {
            EXPECT_EQ(map.levelIcon(i)->opacity(), i <= c.open ? 255 : 150) << "icon " << i;
            EXPECT_EQ(map.levelIcon(i)->runningActions() > 0, i == c.wobbling) << "icon " << i;
        }
    }
}

TEST_F(ParkingStage, ATapOnAnOpenPuzzleStartsItAndALockedOneDoesNothing) {
    auto& map = open<Phase5_LevelSelection>(Screen::parkingMap, 1, 3);
    const auto tap = [&](int icon) {
        const Vec2 point = map.toWorld(map.levelIcon(icon)->position());
        director_->touch(engine::TouchPhase::began, 0, point);
        director_->frame(kFrame);
        director_->touch(engine::TouchPhase::ended, 0, point);
        director_->frame(kFrame);
    };
    // Icon 4 lies beyond the progress of 3, so neither the chosen puzzle nor the input changes.
    tap(4);
    EXPECT_EQ(Phase5_Level, 1);
    EXPECT_TRUE(inputOn());
    tap(3);
    EXPECT_EQ(Phase5_Level, 3);
    // Input goes off as soon as the tap is accepted, so a second tap cannot start another change
    // while the scene is leaving.
    EXPECT_FALSE(inputOn());
    seconds(1.1f);
    auto* puzzle = running<Phase5_TrolyParking>();
    ASSERT_TRUE(puzzle);
    EXPECT_EQ(puzzle->currentLevel(), 3);
    EXPECT_EQ(runningView, 5);
}

TEST_F(ParkingStage, TheBackKeyWhileTheSceneIsLeavingStopsNoSound) {
    for (const Screen screen : {Screen::parkingMap, Screen::parkingPuzzle}) {
        if (screen == Screen::parkingMap) {
            open<Phase5_LevelSelection>(screen, 1, 1);
        } else {
            open<Phase5_TrolyParking>(screen, 1, 1);
        }
        // Cleared here because opening the screen may already have stopped sounds; only the back
        // key is to be judged.
        device_.allStopped = false;
        // Without kNoIris the old scene is still running when the key comes, which is the moment
        // under test.
        ASSERT_TRUE(goTo(Screen::levels));
        director_->keyReleased(engine::kBackKey);
        EXPECT_FALSE(device_.allStopped) << (screen == Screen::parkingMap ? "map" : "puzzle");
        seconds(1.1f);  // The iris ends.
    }
}

TEST_F(ParkingStage, ALongDriveKeepsInputOffUntilTheNextPuzzle) {
    auto& puzzle = open<Phase5_TrolyParking>(Screen::parkingPuzzle, 1, 1);
    ASSERT_TRUE(inputOn());
    // Twenty-three cells: the drive lasts 11.5 s, and the next puzzle comes 4 s after it.
    drag(puzzle, 1, {24, 1, 2, 6, 10, 9, 14, 19, 20, 15, 16, 21, 22, 23, 18, 17, 12, 11, 7, 3, 4, 8, 25});
    // The length sets how long the drive lasts, at half a second a cell, so the timing below rests
    // on these 23 cells.
    ASSERT_EQ(puzzle.tracks().trackLength(1), 23);
    EXPECT_FALSE(inputOn());
    // A timed switchInputOn still waiting here would give input back in the middle of the drive.
    EXPECT_FALSE(puzzle.isScheduled(&GameScene::switchInputOn));
    // Stepping frame by frame catches even a single frame with input on, which a look at the end
    // alone would miss.
    for (int frame = 0; frame < static_cast<int>(15.6f / kFrame); ++frame) {
        director_->frame(kFrame);
        ASSERT_FALSE(inputOn()) << "input came back " << static_cast<float>(frame) * kFrame << " s after the lift";
        ASSERT_EQ(running<Phase5_TrolyParking>(), &puzzle);
    }
    // The music was started once as one loop, and that same loop was stopped.
    EXPECT_EQ(device_.count("trolly music.mp3"), 1);
    ASSERT_EQ(device_.looping.size(), 1u);
    EXPECT_TRUE(device_.wasStopped(device_.looping.front()));
    seconds(0.2f);
    auto* next = running<Phase5_TrolyParking>();
    // The old layer may be gone by now, so `puzzle` serves only as an address to compare.
    ASSERT_TRUE(next && next != &puzzle);
    EXPECT_EQ(next->currentLevel(), 2);
    EXPECT_EQ(settings_.getInt("Phase5_Level"), 2);
    seconds(3.1f);
    EXPECT_TRUE(inputOn());
}

// The stored progress only goes up: solving puzzle 4 with 9 stored leads on to puzzle 5 and keeps
// the 9.
TEST_F(ParkingStage, SolvingAnOlderPuzzleLeavesTheProgressAlone) {
    auto& puzzle = open<Phase5_TrolyParking>(Screen::parkingPuzzle, 4, 9);
    solve(puzzle);
    seconds(25);
    EXPECT_EQ(settings_.getInt("Phase5_Level"), 9);
    ASSERT_TRUE(running<Phase5_TrolyParking>());
    EXPECT_EQ(running<Phase5_TrolyParking>()->currentLevel(), 5);
}

TEST_F(ParkingStage, TheLastPuzzleFreezesAndTheNextLevelButtonAnswersAtOnce) {
    auto& puzzle = open<Phase5_TrolyParking>(Screen::parkingPuzzle, 20, 20);
    solve(puzzle);
    director_->frame(kFrame);
    EXPECT_FALSE(inputOn());
    director_->frame(kFrame);
    engine::MenuItem& next = *puzzle.settingPanel()->button(SettingPanel::kNextLevel);
    // Input has to stay off, and the scene the same, until the level counts as done. There is no
    // next puzzle to change to, so the layer stays valid throughout.
    while (!puzzle.isLevelDone()) {
        ASSERT_FALSE(inputOn());
        ASSERT_EQ(running<Phase5_TrolyParking>(), &puzzle);
        seconds(0.5f);
    }
    EXPECT_TRUE(inputOn());
    // One past the last puzzle, the value with which the map shows every puzzle open.
    EXPECT_EQ(settings_.getInt("Phase5_Level"), 21);
    seconds(1);
    EXPECT_TRUE(next.isVisible());
    EXPECT_GT(next.runningActions(), 0);

    const int length = puzzle.tracks().trackLength(1);  // A frozen board takes no touch...
    const Vec2 parked = puzzle.trolySprite(1)->position();
    EXPECT_EQ(parked, puzzle.tracks().centre(puzzle.tracks().standCell(1)));
    // drag presses the picture, so the finger goes down on the trolley at its stand and then moves
    // to the track's second cell. Neither the track's length nor the trolley's place may change.
    drag(puzzle, 1, {puzzle.tracks().startCell(1), puzzle.tracks().trackBox(1, 2)});
    EXPECT_EQ(puzzle.tracks().trackLength(1), length);
    EXPECT_TRUE(puzzle.tracks().isTrackComplete(1));
    EXPECT_EQ(puzzle.trolySprite(1)->position(), parked);  // ...and the trolleys stay parked.
}

TEST_F(ParkingStage, TheHandShowsOnlyUntilTheFirstPuzzleIsSolved) {
    auto& first = open<Phase5_TrolyParking>(Screen::parkingPuzzle, 1, 1);
    EXPECT_GT(first.hintHand()->runningActions(), 0);
    EXPECT_EQ(first.levelLabel()->text(), "Level 1");
    // The same puzzle with progress 2 shows that the stored progress, not the puzzle number,
    // decides whether the hand moves.
    auto& again = open<Phase5_TrolyParking>(Screen::parkingPuzzle, 1, 2);
    EXPECT_EQ(again.hintHand()->runningActions(), 0);
}

}  // namespace

namespace {

// The rules find a trolley by the box of its picture as the child sees it, turned and backed off.
TEST_F(ParkingStage, TheRulesSeeEachTrolleyWhereItsPictureIs) {
    for (const int level : {9, 15, 20}) {
        auto& puzzle = open<Phase5_TrolyParking>(Screen::parkingPuzzle, level, 20);
        const auto solution = solveBoard(parkingBoard(level));
        ASSERT_TRUE(solution);
        for (int t = 1; t <= puzzle.tracks().trolleyCount(); ++t) {
            const auto& cells = (*solution)[static_cast<std::size_t>(t - 1)];
            // The first pass compares the boxes while the trolley waits untouched, the second
            // after its track has gone one cell on.
            for (const bool stepped : {false, true}) {
                if (stepped) drag(puzzle, t, {cells[0], cells[1]});
                const engine::Rect seen = puzzle.trolySprite(t)->boundingBox();
                const engine::Rect ruled = puzzle.tracks().trolleyBox(t);
                EXPECT_NEAR(seen.x, ruled.x, 0.01f) << "puzzle " << level << " trolley " << t;
                EXPECT_NEAR(seen.y, ruled.y, 0.01f);
                EXPECT_NEAR(seen.width, ruled.width, 0.01f);
                EXPECT_NEAR(seen.height, ruled.height, 0.01f);
            }
            seconds(0.2f);
        }
    }
}

// Pressed with the mouse at the middle of what each trolley paints in the window.
class SeenParking : public ParkingStage {
protected:
    // Uses the device that really draws, because the mouse finds its points from what is painted.
    SeenParking() : ParkingStage(stage_support::seenWindow()) {}
};

TEST_F(SeenParking, EveryTrolleyOfEveryPuzzleIsTakenWhereItShows) {
    stage_support::SeenFinger mouse(*director_, *drawing_);
    for (int level = 1; level <= kParkingPuzzles; ++level) {
        auto& puzzle = open<Phase5_TrolyParking>(Screen::parkingPuzzle, level, level);
        for (int t = 1; t <= puzzle.tracks().trolleyCount(); ++t) {
            // The result is empty when the picture shows nowhere in the window, so it is tested
            // before it is used.
            const auto middle = mouse.middleOf(*puzzle.trolySprite(t));
            ASSERT_TRUE(middle) << "puzzle " << level << ", trolley " << t;
            mouse.press(*middle);
            EXPECT_EQ(puzzle.tracks().currentTroly(), t) << "puzzle " << level << " at " << mouse.pixel(*middle);
            mouse.lift(*middle);
            // Time for the lifted trolley to settle before the next one is pressed.
            seconds(0.5f);
        }
    }
}

TEST_F(SeenParking, EveryPieceOfADrawnTrackIsTakenWhereItShows) {
    stage_support::SeenFinger mouse(*director_, *drawing_);
    for (int level = 1; level <= kParkingPuzzles; ++level) {
        auto& puzzle = open<Phase5_TrolyParking>(Screen::parkingPuzzle, level, level);
        const auto solution = solveBoard(parkingBoard(level));
        ASSERT_TRUE(solution);
        for (int t = 1; t <= puzzle.tracks().trolleyCount(); ++t) {
            // Part of the way, short of the stand; the head shows no piece until the track goes on from it. A press
            // on a piece takes the track back to the cell before that piece.
            const std::vector<int>& cells = (*solution)[static_cast<std::size_t>(t - 1)];
            // Takes at most six cells and never the last one, the stand: 23 cells give the first
            // 6, and 4 cells give 3. The track so stays unfinished and can be taken up again.
            const std::vector<int> part(cells.begin(),
                                        cells.begin() + static_cast<long>(std::min<std::size_t>(cells.size() - 1, 6)));
            // `step` is a place on the track counted from 1. It skips the start cell and the head,
            // so a part of 6 cells tries 2 to 5, and a part of 2 tries none.
            for (int step = 2; step < static_cast<int>(part.size()); ++step) {
                // The press in the round before cut the track short, so it is drawn anew each
                // time.
                drag(puzzle, t, part);
                seconds(0.5f);
                ASSERT_EQ(puzzle.tracks().trackLength(t), static_cast<int>(part.size()));
                const int cell = part[static_cast<std::size_t>(step - 1)];
                const auto middle = mouse.middleOf(*puzzle.trackPiece(cell));
                ASSERT_TRUE(middle) << "puzzle " << level << ", cell " << cell << " shows nowhere";
                mouse.press(*middle);
                EXPECT_EQ(puzzle.tracks().currentTroly(), t)
                    << "puzzle " << level << ", cell " << cell << " at " << mouse.pixel(*middle);
                // The pressed piece itself goes too: pressing the third cell of a track leaves 2.
                EXPECT_EQ(puzzle.tracks().trackLength(t), step - 1)
                    << "puzzle " << level << ", cell " << cell << " at " << mouse.pixel(*middle);
                mouse.lift(*middle);
                seconds(0.5f);
            }
        }
    }
}

}  // namespace
