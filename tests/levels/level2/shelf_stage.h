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
    ShelfStage() {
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
};

}  // namespace level2_testing
