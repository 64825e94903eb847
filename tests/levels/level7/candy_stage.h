#pragma once

// A candy shop scene on a director that draws nothing, over the game's own baked pictures, characters and sounds,
// with a finger that touches the scene's own points.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/input/event_dispatcher.h"
#include "globals/layout.h"
#include "support/game_stage.h"
#include "toolkit/game_scene.h"
#include "toolkit/screen.h"
#include "toolkit/transition_round_fade.h"

namespace candy_testing {

using stage_support::kFrame;
using stage_support::ListeningDevice;

/// The screens that the scenes asked for, in order.
std::vector<Screen>& screensAsked();

template <class Layer>
class CandyStage : public stage_support::GameStage<ListeningDevice> {
protected:
    CandyStage() { setUp(); }
    /// On a device that draws for real.
    explicit CandyStage(std::unique_ptr<engine::Graphics> drawing) : GameStage(std::move(drawing)) { setUp(); }
    void setUp() {
        useBakedFiles();
        director_->files().setWritablePath(std::filesystem::temp_directory_path().string());
        I5_Width = 110;
        isIphone5 = true;
        screensAsked().clear();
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

    bool inputOn() const { return director_->events().isEnabled(); }
    bool asked(Screen screen) const {
        return std::find(screensAsked().begin(), screensAsked().end(), screen) != screensAsked().end();
    }

    engine::Vec2 onScreen(engine::Vec2 point) const override { return layer_->toWorld(point); }

    Layer* layer_ = nullptr;
};

}  // namespace candy_testing
