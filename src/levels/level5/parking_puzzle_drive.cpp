// The solved board drives: every trolley follows its track to its stand, then the next puzzle comes, or after the
// last one the level ends.

#include <algorithm>

#include "app/stored_settings.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/storage/settings_store.h"
#include "globals/navigation.h"
#include "levels/level5/parking_puzzle_scene.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_helpers.h"
#include "toolkit/screen.h"
#include "toolkit/setting_panel.h"

namespace {

constexpr float kCellSeconds = 0.5f;
constexpr float kTurnSeconds = 0.125f;  // The last quarter of the move into a cell.
constexpr const char* kMusic = "trolly music.mp3";
constexpr const char* kArrivalSound = "object rich sparkle.mp3";
constexpr const char* kSparkle = "ToolCompleteParticle.plist";
constexpr int kSparkleZ = 10000;
constexpr float kBurstDelay = 0.1f;
constexpr float kNextAfter = 4.0f;

// One line is listed twice, so among nine entries it comes up two times in nine on average.
constexpr const char* kPraise[] = {"GOOD JOB .mp3",       "THAT'S RIGHT .mp3", "HEY YOU DID IT .mp3",
                                   "THAT'S CORRECT .mp3", "THAT'S RIGHT .mp3", "CORRECT .mp3",
                                   "EXCELLENT .mp3",      "TOO GOOD.mp3",      "VERY WELL DONE .mp3"};

}  // namespace

// A trolley runs two sequences side by side, one moving and one turning, of equal length: a track
// of 4 cells takes 4 * 0.5 = 2 seconds in both. The first move only brings the backed-off trolley
// to the centre of its start cell.
void Phase5_TrolyParking::trolyRunAction() {
    using namespace engine;
    Appreciation();
    arrivedCount_ = 0;
    for (int t = 1; t <= tracks_->trolleyCount(); ++t) {
        Sprite* trolley = trolySprite_[slot(t)];
        Actions path;
        Actions turns;
        for (int step = 1; step <= tracks_->trackLength(t); ++step) {
            path.push_back(engine::moveTo(kCellSeconds, tracks_->centre(tracks_->trackBox(t, step))));
            turns.push_back(wait(kCellSeconds - kTurnSeconds));
            // The bend made in a cell is stored with the cell after it, hence step + 1. Turning at
            // the end of the move in leaves the trolley facing its new way before it moves out.
            turns.push_back(rotateBy(kTurnSeconds, static_cast<float>(tracks_->trackDirection(t, step + 1))));
        }
        turns.push_back(call([this, trolley] { trolyArriveParticle(trolley); }));
        trolley->run(sequence(std::move(path)));
        trolley->run(sequence(std::move(turns)));
    }
    musicSoundId_ = Audio::current().playEffect(kMusic, true);
}

// Runs once per trolley. The last arrival stops the looping music by its saved id, which would
// otherwise play on, and books the next puzzle.
void Phase5_TrolyParking::trolyArriveParticle(engine::Sprite* trolley) {
    ++arrivedCount_;
    engine::Audio::current().playEffect(kArrivalSound);
    AddParticle(this, kSparkle, trolley->position(), false, false, kSparkleZ);
    if (arrivedCount_ != tracks_->trolleyCount()) return;
    engine::Audio::current().stopEffect(musicSoundId_);
    parkingParticle_->ResetParticle(true, {0, 0}, kBurstDelay);
    scheduleOnce(&Phase5_TrolyParking::NextLevel, kNextAfter);
}

void Phase5_TrolyParking::NextLevel() {
    engine::SettingsStore& settings = storedSettings();
    const int progress = settings.getInt("Phase5_Level");
    // Progress moves only when the newest open puzzle is solved: with progress 7, solving 7 stores
    // 8, while replaying 3 leaves the 7 and goes on to puzzle 4.
    if (progress == Phase5_Level) {
        settings.setBool("GameLaunchFirstTime", true);
        settings.setInt("Phase5_Level", progress + 1);
        settings.flush();
    }
    if (currentLevel_ < kParkingPuzzles) {
        Phase5_Level = currentLevel_ + 1;
        goTo(Screen::parkingPuzzle, kNoIris);
        return;
    }
    settingPanel()->autoOpenSettingPanel();
    isLevelDone_ = true;
    // The flag and the freeze both come before input returns, so a touch on the parked board
    // cannot restart a track.
    tracks_->freeze();
    switchInputOn();  // The pulsing button answers at once.
}

void Phase5_TrolyParking::Appreciation() {
    engine::Audio::current().playEffect(kPraise[engine::arc4random() % std::size(kPraise)]);
}

void Phase5_TrolyParking::onBackKey() {
    backToLevels();
}
