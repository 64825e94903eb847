#pragma once

// The real game on a device that draws nothing, launched with the baked files, a store in memory and a host that
// remembers every call; touches go in as the desktop shell sends them.

#include <gtest/gtest.h>
#include <cmath>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

#include "app/game_application.h"
#include "engine/host/recording_host.h"
#include "engine/render/null_graphics.h"
#include "engine/scene/director.h"
#include "engine/storage/settings_store.h"
#include "globals/navigation.h"
#include "support/director_stage.h"
#include "toolkit/screen.h"

namespace stage_support {

/// `Audio` is the sound device the game is launched with.
template <class Audio>
class LaunchedStage : public ::testing::Test {
protected:
    /// The game writes into a folder of its own, named after `name`, that goes when the test ends.
    explicit LaunchedStage(const std::string& name)
        : writable_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(writable_);
    }
    ~LaunchedStage() override {
        game_.reset();
        std::filesystem::remove_all(writable_);
    }

    /// Launches the game; the splash hands over to the title screen 0.2 s later.
    void launch(std::string deviceLanguage = "en") {
        setup_ = std::make_unique<GameSetup>(GameSetup{graphics_, audio_, host_, settings_, GROCERY_RESOURCES,
                                                       writable_, std::move(deviceLanguage), 1, false});
        game_ = std::make_unique<GameApplication>(*setup_, openingScene);
        game_->launched();
        frames(1);
    }
    /// Replaces whatever runs by the screen, without an iris, and lets it enter.
    void show(Screen screen) {
        while (sceneChangeUnderway()) frames(1);
        ASSERT_TRUE(goTo(screen, kNoIris));
        frames(1);
    }
    /// The screen layer of the running scene, if it is a T.
    template <class T>
    T* running() const {
        return layerOf<T>(game_->runningScene());
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) game_->frame(kFrame);
    }
    void seconds(float time) { frames(static_cast<int>(std::lround(time / kFrame))); }

    /// Down, a frame, up, a frame: at the middle of what the child sees of the node.
    void tap(const engine::Node& node) { tap(centreOf(node)); }
    void tap(engine::Vec2 point) {
        game_->touch(engine::TouchPhase::began, 1, point);
        frames(1);
        game_->touch(engine::TouchPhase::ended, 1, point);
        frames(1);
    }
    static engine::Vec2 centreOf(const engine::Node& node) {
        return node.parent() ? node.parent()->toWorld(node.boundingBox().centre()) : node.boundingBox().centre();
    }
    bool inputOn() const { return game_->events().isEnabled(); }
    std::size_t hostCalls(std::string_view method) const { return host_.callsOf(method).size(); }

    engine::NullGraphics graphics_;
    Audio audio_;
    engine::RecordingHost host_;
    engine::SettingsStore settings_;
    std::filesystem::path writable_;
    std::unique_ptr<GameSetup> setup_;
    std::unique_ptr<GameApplication> game_;
};

}  // namespace stage_support
