#pragma once

// A candy shop scene on a director that draws nothing, over the game's own baked pictures, characters and sounds,
// with a finger that touches the scene's own points.

#include <gtest/gtest.h>

#include <algorithm>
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
#include "engine/input/event_dispatcher.h"
#include "engine/render/null_graphics.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings_store.h"
#include "globals/layout.h"
#include "toolkit/game_scene.h"
#include "toolkit/screen.h"
#include "toolkit/transition_round_fade.h"

namespace candy_testing {

constexpr float kFrame = 1.0f / 60;

/// The screens that the scenes asked for, in order.
std::vector<Screen>& screensAsked();

/// Remembers the file names it was asked to play.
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
    bool isEffectPlaying(std::uint32_t) const override { return false; }
    void setEffectsVolume(float) override {}
    bool playMusic(const std::string&, bool) override { return true; }
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return false; }
    void setMusicVolume(float) override {}

    long count(const std::string& file) const { return std::count(played.begin(), played.end(), file); }
};

template <class Layer>
class CandyStage : public ::testing::Test {
protected:
    CandyStage() {
        director_ = std::make_unique<engine::Director>(graphics_);
        director_->files().addSearchPath(GROCERY_RESOURCES);
        director_->files().setWritablePath(std::filesystem::temp_directory_path().string());
        audio_ = std::make_unique<engine::Audio>(device_, director_->files());
        demoClass::setHost(&host_);
        useStoredSettings(&settings_);
        I5_Width = 110;
        isIphone5 = true;
        screensAsked().clear();
    }
    ~CandyStage() override {
        director_.reset();
        audio_.reset();
        demoClass::setHost(nullptr);
        useStoredSettings(nullptr);
    }

    /// Enters the scene through the iris, with the random source at `seed`.
    Layer& enter(std::uint64_t seed = 7) {
        engine::seedRandom(seed);
        auto scene = GameScene::scene<Layer>();
        EXPECT_TRUE(scene);
        layer_ = static_cast<Layer*>(scene->children().front());
        director_->replaceScene(TransitionRoundFade::create(kIrisSeconds, std::move(scene)));
        frames(1);
        return *layer_;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) director_->frame(kFrame);
    }
    void seconds(float time) { frames(static_cast<int>(time / kFrame + 0.5f)); }
    bool inputOn() const { return director_->events().isEnabled(); }
    bool asked(Screen screen) const {
        return std::find(screensAsked().begin(), screensAsked().end(), screen) != screensAsked().end();
    }

    engine::Vec2 onScreen(engine::Vec2 point) const { return layer_->toWorld(point); }
    void touch(engine::TouchPhase phase, engine::Vec2 layerPoint) {
        director_->touch(phase, 0, onScreen(layerPoint));
        frames(1);
    }
    void press(engine::Vec2 p) { touch(engine::TouchPhase::began, p); }
    void moveTo(engine::Vec2 p) { touch(engine::TouchPhase::moved, p); }
    void lift(engine::Vec2 p) { touch(engine::TouchPhase::ended, p); }
    /// The finger lifts while input is off, so the scene never hears of it.
    void loseTheLift(engine::Vec2 p) {
        director_->events().setEnabled(false);
        lift(p);
        director_->events().setEnabled(true);
    }

    engine::NullGraphics graphics_;
    ListeningDevice device_;
    engine::RecordingHost host_;
    engine::SettingsStore settings_;
    std::unique_ptr<engine::Director> director_;
    std::unique_ptr<engine::Audio> audio_;
    Layer* layer_ = nullptr;
};

}  // namespace candy_testing
