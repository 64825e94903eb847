#pragma once

// The shelf scenes on a director that draws nothing and hears nothing, over the game's own baked pictures,
// characters and sounds, with a finger that touches in the layer's coordinates.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "globals/layout.h"
#include "support/game_stage.h"
#include "toolkit/game_scene.h"
#include "toolkit/screen.h"

namespace level2_testing {

using stage_support::kFrame;

std::vector<Screen>& screensMade();

class ShelfStage : public stage_support::GameStage<stage_support::ListeningDevice> {
protected:
    ShelfStage() { setUp(); }
    /// On a device that draws for real.
    explicit ShelfStage(std::unique_ptr<engine::Graphics> drawing) : GameStage(std::move(drawing)) { setUp(); }
    void setUp() {
        I5_Width = 110;
        isIphone5 = true;
        useBakedFiles();
        director_->files().setWritablePath(std::filesystem::temp_directory_path().string());
        engine::seedRandom(7);
        screensMade().clear();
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
    bool inputOn() const { return director_->events().isEnabled(); }

    engine::Node& layer() const { return *director_->runningScene()->children().front(); }
    engine::Vec2 onScreen(engine::Vec2 inLayer) const override { return layer().toWorld(inLayer); }
};

}  // namespace level2_testing
