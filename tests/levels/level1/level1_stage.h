#pragma once

// Level 1's scenes on a director that draws nothing, over the game's own baked pictures, characters and sounds,
// with a finger that touches in design points and a sound device that remembers what it was asked.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/app/application.h"
#include "engine/core/random.h"
#include "globals/layout.h"
#include "support/game_stage.h"
#include "toolkit/game_scene.h"

namespace level1_testing {

using stage_support::kFrame;

class Level1Stage : public stage_support::GameStage<stage_support::LoopingDevice> {
protected:
    Level1Stage() { setUp(); }
    /// On a device that draws for real.
    explicit Level1Stage(std::unique_ptr<engine::Graphics> drawing) : GameStage(std::move(drawing)) { setUp(); }
    void setUp() {
        I5_Width = 110;
        isIphone5 = true;
        useBakedFiles();
        director_->files().setWritablePath(std::filesystem::temp_directory_path().string());
        engine::seedRandom(11);
    }

    template <class T>
    T& enter() {
        auto scene = GameScene::scene<T>();
        EXPECT_TRUE(scene);
        director_->replaceScene(std::move(scene));
        frames(1);
        return *dynamic_cast<T*>(running());
    }
    engine::Node* running() const {
        engine::Scene* scene = director_->runningScene();
        return scene && !scene->children().empty() ? scene->children().front() : nullptr;
    }

    // The finger, in design points; the aisle's drags take fewer, longer steps.
    void slide(engine::Vec2 from, engine::Vec2 to, int steps = 12) { GameStage::slide(from, to, steps); }
    /// The finger lifts unheard and input is left as it was, on or off.
    void liftUnheard(engine::Vec2 at) {
        const bool was = director_->events().isEnabled();
        GameStage::liftUnheard(at);
        director_->events().setEnabled(was);
    }
    bool inputOn() const { return director_->events().isEnabled(); }
    void back() {
        director_->keyReleased(engine::kBackKey);
        frames(1);
    }
};

}  // namespace level1_testing
