#pragma once

// The real game on a device that draws nothing, launched with the baked files and opened straight in the changing
// room; it remembers the sounds played and the host's calls.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton_node.h"
#include "levels/level8/dressup_scene.h"
#include "platform/silent_audio.h"
#include "support/launched_stage.h"
#include "toolkit/screen.h"

namespace level8::testing {

using stage_support::kFrame;

class SoundRecorder : public platform::SilentAudio {
public:
    std::uint32_t playEffect(const std::string& path, bool loop) override {
        played.push_back(std::filesystem::path(path).filename().string());
        return SilentAudio::playEffect(path, loop);
    }
    long count(const std::string& file) const { return std::count(played.begin(), played.end(), file); }
    std::vector<std::string> played;
};

class DressUpStage : public stage_support::LaunchedStage<SoundRecorder> {
protected:
    DressUpStage() : LaunchedStage("dressup") {}

    /// Launches the game and opens the changing room; `seconds` later the test looks.
    phase8_dressup& open(float seconds = 2.4f) {
        launch();
        show(Screen::dressUp);
        room_ = running<phase8_dressup>();
        EXPECT_NE(room_, nullptr);
        this->seconds(seconds);
        return *room_;
    }

    /// The photo's file is written away from the game's thread: waits for it, and plays the frame that hands it over.
    void photoSaved() {
        engine::PictureWriter& pictures = game_->pictures();
        for (int frame = 0; pictures.busy() && frame < 600; ++frame) {
            while (pictures.writing()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frames(1);
        }
        ASSERT_FALSE(pictures.busy());
    }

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
    phase8_dressup* room_ = nullptr;
};

}  // namespace level8::testing
