/*
 * Test fixture that lays out a throwaway resource folder on disk and points the director's file
 * lookup at it. The constructor turns the tables below into files: picture headers under 1x, an
 * index in pictures.json, stub sounds, copied particle lists and one skeleton, and then sets the
 * shared globals to known values. Tests send touches through tap, and the destructor takes the
 * director down before it deletes the folder.
 */
#pragma once

// A director that draws nothing, a sound device and a host that remember what they were asked, and a folder with
// the toolkit's pictures (sizes only), particle lists, sounds and a small character.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/scene/scene.h"
#include "globals/layout.h"
#include "globals/navigation.h"
#include "globals/sound_switches.h"
#include "support/game_stage.h"

namespace toolkit_testing {

using stage_support::kFrame;
using stage_support::RecordingDevice;
using stage_support::writePngHeader;

struct Picture {
    const char* name;
    int width;
    int height;
};

// Each row yields both a header file under 1x and an entry in pictures.json, so the two cannot
// disagree about a size.
constexpr Picture kPictures[] = {
    {"Setting_1.png", 80, 80},
    {"Setting_2.png", 80, 80},
    {"Setting_3.png", 80, 80},
    {"Setting_33.png", 80, 80},
    {"Setting_4.png", 80, 80},
    {"Setting_44.png", 80, 80},
    {"Setting_5.png", 80, 80},
    {"Setting_6.png", 80, 80},
    {"Common_Indication_Hand.png", 110, 90},
    {"Common_Indication_Round.png", 120, 120},
    {"Common_ArrowIndication.png", 60, 80},
    {"FxTransitionRoundFade.png", 1024, 768},
    {"Particle_Sparkle.png", 40, 40},
    {"Particle_Confetti.png", 40, 40},
    {"crate.png", 100, 100},
    {"hero.png", 64, 64},
};

constexpr const char* kSounds[] = {"Other button.mp3",    "PARTICLE.mp3",   "PARTICLE 1.mp3", "GOT IT .mp3", "HMM .mp3",
                                   "THAT'S PERFECT .mp3", "VERY GOOD .mp3", "Trolly New.mp3", "Laughing.mp3"};

/// A character with three moves; lengths chosen to be exact in binary.
constexpr const char* kHeroJson = R"({
  "name": "hero",
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 40}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body"}],
  "attachments": {"body": {"body": {"region": "hero/body", "rect": [-20, -40, 40, 80]}}},
  "animations": {
    "Idle": {"duration": 2.0, "bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 2, "angle": 10}]}}},
    "Idle_EB": {"duration": 1.5, "bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 1.5, "angle": -10}]}}},
    "Laughing": {"duration": 0.75, "bones": {"body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.75, "x": 0, "y": 8}]}}}
  }
})";

class ToolkitStage : public stage_support::GameStage<RecordingDevice> {
protected:
    // The process id in the folder's name keeps test programs that run at the same time apart;
    // fixtures within one process reuse the name one after another.
    ToolkitStage() : folder_(std::filesystem::temp_directory_path() / ("toolkit-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        std::string index = "{";
        for (const Picture& picture : kPictures) {
            if (index.size() > 1) index += ",";
            // The ink covers the whole picture, so crate.png gets size [100, 100] and ink [0, 0,
            // 100, 100].
            index += "\"" + std::string(picture.name) + "\": {\"size\": [" + std::to_string(picture.width) + ", " +
                     std::to_string(picture.height) + "], \"ink\": [0, 0, " + std::to_string(picture.width) + ", " +
                     std::to_string(picture.height) + "], \"opaque\": false}";
            writePngHeader(folder_ / "1x" / picture.name, picture.width, picture.height);
        }
        std::ofstream(folder_ / "pictures.json") << index << "}";
        for (const char* sound : kSounds) std::ofstream(folder_ / sound) << "sound";
        // The game's own particle lists.
        const std::filesystem::path art = std::filesystem::path(__FILE__).parent_path() / "../../art/toolkit";
        // copy_file without options throws when the target exists, so neither list may be left
        // over from an earlier fixture. The source path comes from __FILE__, so the source tree is
        // needed at run time.
        for (const char* list : {"ToolCompleteParticle.plist", "PhaseCompleteParticle.plist"}) {
            std::filesystem::copy_file(art / list, folder_ / list);
        }
        std::ofstream(folder_ / "hero.json") << kHeroJson;
        // The region's name has to match the one kHeroJson attaches to the body slot, and the page
        // is a picture from kPictures.
        std::ofstream(folder_ / "hero.atlas") << "page hero.png\nregion hero/body 0 0 1 1\n";

        director_->files().addSearchPath(folder_.string());
        director_->files().setWritablePath(folder_.string());
        // These globals outlive the fixture, so they are set again for each test.
        isMainScreen = false;
        music = 1;
        effects = 1;
        runningView = 1;
        I5_Width = 110;
    }
    ~ToolkitStage() override {
        director_.reset();
        std::filesystem::remove_all(folder_);
    }

    void tap(engine::Vec2 point) {
        director_->touch(engine::TouchPhase::began, 0, point);
        // A frame runs while the finger is still down, so the press is played out before the
        // release arrives.
        director_->frame(kFrame);
        director_->touch(engine::TouchPhase::ended, 0, point);
        director_->frame(kFrame);
    }

    std::filesystem::path folder_;
};

}  // namespace toolkit_testing
