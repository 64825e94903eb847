#pragma once

// The recycling yard on a director that draws nothing, with the game's own baked pictures and characters, a sound
// device that remembers what it played, and a finger in the yard's own points.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/host_bridge.h"
#include "app/stored_settings.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_device.h"
#include "engine/core/random.h"
#include "engine/host/recording_host.h"
#include "engine/render/null_graphics.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "engine/storage/settings_store.h"
#include "globals/layout.h"
#include "globals/navigation.h"
#include "globals/sound_switches.h"
#include "levels/level6/recycling_rules.h"
#include "levels/level6/recycling_scene.h"
#include "toolkit/game_scene.h"
#include "toolkit/setting_panel.h"

namespace yard_testing {

constexpr float kFrame = 1.0f / 60;

class ListeningDevice : public engine::AudioDevice {
public:
    std::vector<std::string> played;

    std::uint32_t playEffect(const std::string& path, bool) override {
        played.push_back(std::filesystem::path(path).filename().string());
        return static_cast<std::uint32_t>(played.size());
    }
    void stopEffect(std::uint32_t) override {}
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    bool isEffectPlaying(std::uint32_t) const override { return true; }
    void setEffectsVolume(float) override {}
    bool playMusic(const std::string&, bool) override { return true; }
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return true; }
    void setMusicVolume(float) override {}

    long count(const std::string& file) const { return std::count(played.begin(), played.end(), file); }
};

class YardStage : public ::testing::Test {
protected:
    YardStage() {
        engine::seedRandom(6);
        director_ = std::make_unique<engine::Director>(graphics_);
        director_->files().addSearchPath(GROCERY_RESOURCES);
        audio_ = std::make_unique<engine::Audio>(device_, director_->files());
        demoClass::setHost(&host_);
        useStoredSettings(&settings_);
        isMainScreen = false;
        music = 1;
        effects = 1;
        I5_Width = 110;
        auto scene = GameScene::scene<Phase6>();
        yard_ = dynamic_cast<Phase6*>(scene->children().front());
        director_->replaceScene(std::move(scene));
        frames(1);
    }
    ~YardStage() override {
        director_.reset();
        audio_.reset();
        demoClass::setHost(nullptr);
        useStoredSettings(nullptr);
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) director_->frame(kFrame);
    }
    void seconds(float time) { frames(static_cast<int>(time / kFrame + 0.5f)); }
    void untilTrue(const std::function<bool()>& done, float timeout) {
        for (float t = 0; !done() && t < timeout; t += kFrame) frames(1);
        ASSERT_TRUE(done()) << "not within " << timeout << " s";
    }

    /// A point of the yard's layer, where the finger is in the window.
    engine::Vec2 window(engine::Vec2 yardPoint) const { return yard_->toWorld(yardPoint); }
    engine::Vec2 centreOf(const engine::Node& node) const {
        return node.parent()->toWorld(node.boundingBox().centre());
    }
    void press(engine::Vec2 windowPoint) {
        director_->touch(engine::TouchPhase::began, 0, windowPoint);
        frames(1);
    }
    void moveTo(engine::Vec2 windowPoint) {
        director_->touch(engine::TouchPhase::moved, 0, windowPoint);
        frames(1);
    }
    void lift(engine::Vec2 windowPoint) {
        director_->touch(engine::TouchPhase::ended, 0, windowPoint);
        frames(1);
    }
    /// The finger lifts while input is off, so the yard never hears the end.
    void liftUnheard(engine::Vec2 windowPoint) {
        director_->events().setEnabled(false);
        lift(windowPoint);
        director_->events().setEnabled(true);
    }
    /// Where the finger must be for a piece of waste to hang over `target`.
    engine::Vec2 fingerForWaste(engine::Vec2 target) const { return window({target.x, target.y - 50 - 110 / 1.5f}); }
    void carryWaste(int code, engine::Vec2 target) {
        press(centreOf(*yard_->truckItem(code)));
        moveTo(fingerForWaste(target));
        lift(fingerForWaste(target));
    }
    void waitForTheTruck() {
        untilTrue([this] { return !yard_->itemsLocked(); }, 7);
    }

    static constexpr engine::Vec2 kMouths[] = {{}, {171, 609}, {494, 614}, {819, 615}};
    static engine::Vec2 mouthOf(int code) { return kMouths[recycling::machineOfItem(code)]; }

    engine::NullGraphics graphics_;
    ListeningDevice device_;
    engine::RecordingHost host_;
    engine::SettingsStore settings_;
    std::unique_ptr<engine::Director> director_;
    std::unique_ptr<engine::Audio> audio_;
    Phase6* yard_ = nullptr;
};

}  // namespace yard_testing
