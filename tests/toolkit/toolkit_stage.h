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

#include "app/host_bridge.h"
#include "app/stored_settings.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/host/recording_host.h"
#include "engine/render/null_graphics.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings_store.h"
#include "globals/layout.h"
#include "globals/navigation.h"
#include "globals/sound_switches.h"

namespace toolkit_testing {

constexpr float kFrame = 1.0f / 60;

/// Remembers what was played and stopped; an effect plays until it is stopped.
class RecordingDevice : public engine::AudioDevice {
public:
    std::vector<std::string> played;  // File names, without the folder.
    std::vector<std::uint32_t> looping;
    std::vector<std::uint32_t> stopped;
    float effectsVolume = 1;
    float musicVolume = 1;
    bool allStopped = false;

    std::uint32_t playEffect(const std::string& path, bool loop) override {
        played.push_back(std::filesystem::path(path).filename().string());
        const auto voice = static_cast<std::uint32_t>(played.size());
        if (loop) looping.push_back(voice);
        return voice;
    }
    void stopEffect(std::uint32_t voice) override { stopped.push_back(voice); }
    void stopAllEffects() override { allStopped = true; }
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    bool isEffectPlaying(std::uint32_t voice) const override {
        return std::find(stopped.begin(), stopped.end(), voice) == stopped.end();
    }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    bool playMusic(const std::string&, bool) override { return true; }
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return true; }
    void setMusicVolume(float volume) override { musicVolume = volume; }

    bool wasStopped(std::uint32_t voice) const {
        return std::find(stopped.begin(), stopped.end(), voice) != stopped.end();
    }
    long count(const std::string& file) const { return std::count(played.begin(), played.end(), file); }
};

inline void writePngHeader(const std::filesystem::path& path, int width, int height) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    out.write(reinterpret_cast<const char*>(signature), sizeof signature);
    for (const int value : {width, height}) {
        const unsigned char bytes[] = {static_cast<unsigned char>(value >> 24), static_cast<unsigned char>(value >> 16),
                                       static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
        out.write(reinterpret_cast<const char*>(bytes), 4);
    }
}

struct Picture {
    const char* name;
    int width;
    int height;
};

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

class ToolkitStage : public ::testing::Test {
protected:
    ToolkitStage() : folder_(std::filesystem::temp_directory_path() / ("toolkit-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        std::string index = "{";
        for (const Picture& picture : kPictures) {
            if (index.size() > 1) index += ",";
            index += "\"" + std::string(picture.name) + "\": {\"size\": [" + std::to_string(picture.width) + ", " +
                     std::to_string(picture.height) + "], \"ink\": [0, 0, " + std::to_string(picture.width) + ", " +
                     std::to_string(picture.height) + "], \"opaque\": false}";
            writePngHeader(folder_ / "1x" / picture.name, picture.width, picture.height);
        }
        std::ofstream(folder_ / "pictures.json") << index << "}";
        for (const char* sound : kSounds) std::ofstream(folder_ / sound) << "sound";
        // The game's own particle lists.
        const std::filesystem::path art = std::filesystem::path(__FILE__).parent_path() / "../../art/toolkit";
        for (const char* list : {"ToolCompleteParticle.plist", "PhaseCompleteParticle.plist"}) {
            std::filesystem::copy_file(art / list, folder_ / list);
        }
        std::ofstream(folder_ / "hero.json") << kHeroJson;
        std::ofstream(folder_ / "hero.atlas") << "page hero.png\nregion hero/body 0 0 1 1\n";

        director_ = std::make_unique<engine::Director>(graphics_);
        director_->files().addSearchPath(folder_.string());
        director_->files().setWritablePath(folder_.string());
        audio_ = std::make_unique<engine::Audio>(device_, director_->files());
        demoClass::setHost(&host_);
        useStoredSettings(&settings_);
        isMainScreen = false;
        music = 1;
        effects = 1;
        runningView = 1;
        I5_Width = 110;
    }
    ~ToolkitStage() override {
        director_.reset();
        audio_.reset();
        demoClass::setHost(nullptr);
        useStoredSettings(nullptr);
        std::filesystem::remove_all(folder_);
    }

    engine::Director& director() { return *director_; }
    void frames(int count) {
        for (int i = 0; i < count; ++i) director_->frame(kFrame);
    }
    void seconds(float time) { frames(static_cast<int>(time / kFrame + 0.5f)); }
    /// Shows the scene from the next frame on and runs that frame.
    template <class S>
    S& show(std::unique_ptr<S> scene) {
        S& shown = *scene;
        director_->replaceScene(std::move(scene));
        director_->frame(kFrame);
        return shown;
    }
    void tap(engine::Vec2 point) {
        director_->touch(engine::TouchPhase::began, 0, point);
        director_->frame(kFrame);
        director_->touch(engine::TouchPhase::ended, 0, point);
        director_->frame(kFrame);
    }

    std::filesystem::path folder_;
    engine::NullGraphics graphics_;
    RecordingDevice device_;
    engine::RecordingHost host_;
    engine::SettingsStore settings_;
    std::unique_ptr<engine::Director> director_;
    std::unique_ptr<engine::Audio> audio_;
};

}  // namespace toolkit_testing
