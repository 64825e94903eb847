#pragma once

// The real game on a device that draws nothing, launched with the baked files and opened straight in the changing
// room; it remembers the sounds played and the host's calls.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/game_application.h"
#include "engine/host/recording_host.h"
#include "engine/render/null_graphics.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "engine/storage/settings_store.h"
#include "levels/level8/dressup_scene.h"
#include "platform/silent_audio.h"
#include "toolkit/screen.h"

namespace level8::testing {

constexpr float kFrame = 1.0f / 60;

class SoundRecorder : public platform::SilentAudio {
public:
    std::uint32_t playEffect(const std::string& path, bool loop) override {
        played.push_back(std::filesystem::path(path).filename().string());
        return SilentAudio::playEffect(path, loop);
    }
    long count(const std::string& file) const { return std::count(played.begin(), played.end(), file); }
    std::vector<std::string> played;
};

class DressUpStage : public ::testing::Test {
protected:
    DressUpStage() : writable_(std::filesystem::temp_directory_path() / ("dressup-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(writable_);
    }
    ~DressUpStage() override {
        game_.reset();
        std::filesystem::remove_all(writable_);
    }

    /// Launches the game and opens the changing room; `seconds` later the test looks.
    phase8_dressup& open(float seconds = 2.4f) {
        setup_ = std::make_unique<GameSetup>(
            GameSetup{graphics_, audio_, host_, settings_, GROCERY_RESOURCES, writable_, "en", 1, false});
        game_ = std::make_unique<GameApplication>(*setup_, openingScene);
        game_->launched();
        frames(1);
        while (sceneChangeUnderway()) frames(1);
        EXPECT_TRUE(goTo(Screen::dressUp, kNoIris));
        frames(1);
        for (engine::Node* child : game_->runningScene()->children())
            if (auto* scene = dynamic_cast<phase8_dressup*>(child)) room_ = scene;
        EXPECT_NE(room_, nullptr);
        this->seconds(seconds);
        return *room_;
    }

    void frames(int count) {
        for (int i = 0; i < count; ++i) game_->frame(kFrame);
    }
    void seconds(float time) { frames(static_cast<int>(time / kFrame + 0.5f)); }

    /// Down, a frame, up, a frame.
    void tap(engine::Vec2 point) {
        game_->touch(engine::TouchPhase::began, 1, point);
        frames(1);
        game_->touch(engine::TouchPhase::ended, 1, point);
        frames(1);
    }
    void tap(const engine::Node& node) { tap(node.parent()->toWorld(node.boundingBox().centre())); }
    /// Waits out the lock that every wardrobe tap takes.
    void tapAndRest(const engine::Node& node) {
        tap(node);
        seconds(0.6f);
    }

    void openCategory(int category) {
        if (room_->currentCategory() != category) tapAndRest(*room_->categoryButton(category));
    }
    void pick(int category, int item) {
        openCategory(category);
        if (room_->thumbnail(category, item)->scale() <= 0)
            tapAndRest(wardrobe::pageOf(item) == 2 ? *room_->downArrow() : *room_->upArrow());
        tapAndRest(*room_->thumbnail(category, item));
    }

    float alpha(const std::string& slot) const {
        const engine::Skeleton& skeleton = room_->shopkeeper()->skeleton();
        return skeleton.slotAlpha(skeleton.findSlot(slot));
    }
    bool wears(int category, int item) const {
        for (const std::string& slot : wardrobe::slotsOfItem(category, item))
            if (alpha(slot) != 1) return false;
        return true;
    }
    std::size_t hostCalls(std::string_view method) const { return host_.callsOf(method).size(); }

    engine::NullGraphics graphics_;
    SoundRecorder audio_;
    engine::RecordingHost host_;
    engine::SettingsStore settings_;
    std::filesystem::path writable_;
    std::unique_ptr<GameSetup> setup_;
    std::unique_ptr<GameApplication> game_;
    phase8_dressup* room_ = nullptr;
};

}  // namespace level8::testing
