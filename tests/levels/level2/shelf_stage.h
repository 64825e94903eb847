#pragma once

// The shelf scenes on a director that draws nothing and hears nothing, over the game's own baked pictures,
// characters and sounds, with a finger that touches in the layer's coordinates.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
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
#include "engine/storage/settings_store.h"
#include "globals/layout.h"
#include "toolkit/game_scene.h"
#include "toolkit/screen.h"

namespace level2_testing {

constexpr float kFrame = 1.0f / 60;

std::vector<Screen>& screensMade();

/// Plays nothing; every effect gets a new id, as the real mixer gives.
class SilentDevice : public engine::AudioDevice {
public:
    std::uint32_t playEffect(const std::string&, bool) override { return ++lastId_; }
    void stopEffect(std::uint32_t) override {}
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    bool isEffectPlaying(std::uint32_t) const override { return false; }
    void setEffectsVolume(float) override {}
    bool playMusic(const std::string&, bool) override { return true; }
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return false; }
    void setMusicVolume(float) override {}

private:
    std::uint32_t lastId_ = 0;
};

class ShelfStage : public ::testing::Test {
protected:
    ShelfStage() {
        I5_Width = 110;
        isIphone5 = true;
        director_ = std::make_unique<engine::Director>(graphics_);
        director_->files().addSearchPath(GROCERY_RESOURCES);
        director_->files().setWritablePath(std::filesystem::temp_directory_path().string());
        audio_ = std::make_unique<engine::Audio>(device_, director_->files());
        demoClass::setHost(&host_);
        useStoredSettings(&settings_);
        engine::seedRandom(7);
        screensMade().clear();
    }
    ~ShelfStage() override {
        director_.reset();
        audio_.reset();
        demoClass::setHost(nullptr);
        useStoredSettings(nullptr);
    }

    /// Builds the scene, runs it, and waits `settle` seconds.
    template <class T>
    T& enter(float settle) {
        auto scene = GameScene::scene<T>();
        EXPECT_TRUE(scene);
        T* layer = static_cast<T*>(scene->children().front());
        director_->replaceScene(std::move(scene));
        seconds(settle);
        return *layer;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) director_->frame(kFrame);
    }
    void seconds(float time) { frames(static_cast<int>(time / kFrame + 0.5f)); }
    bool inputOn() const { return director_->events().isEnabled(); }

    engine::Node& layer() const { return *director_->runningScene()->children().front(); }
    engine::Vec2 onScreen(engine::Vec2 inLayer) const { return layer().toWorld(inLayer); }
    void press(engine::Vec2 inLayer) {
        director_->touch(engine::TouchPhase::began, 0, onScreen(inLayer));
        frames(1);
    }
    void moveTo(engine::Vec2 inLayer) {
        director_->touch(engine::TouchPhase::moved, 0, onScreen(inLayer));
        frames(1);
    }
    void lift(engine::Vec2 inLayer) {
        director_->touch(engine::TouchPhase::ended, 0, onScreen(inLayer));
        frames(1);
    }
    void slide(engine::Vec2 from, engine::Vec2 to, int steps = 20) {
        for (int i = 1; i <= steps; ++i) moveTo(engine::mix(from, to, static_cast<float>(i) / steps));
    }
    /// The finger lifts while input is off, so the scene never hears of it.
    void liftUnheard(engine::Vec2 inLayer) {
        director_->events().setEnabled(false);
        lift(inLayer);
        director_->events().setEnabled(true);
    }

    engine::NullGraphics graphics_;
    SilentDevice device_;
    engine::RecordingHost host_;
    engine::SettingsStore settings_;
    std::unique_ptr<engine::Director> director_;
    std::unique_ptr<engine::Audio> audio_;
};

}  // namespace level2_testing
