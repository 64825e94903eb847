#pragma once

// The shop on a director that draws nothing, over the game's own baked pictures, characters and sounds, with a
// finger that touches in the layer's coordinates.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/random.h"
#include "engine/scene/sprite.h"
#include "globals/layout.h"
#include "levels/level4/clean_up_scene.h"
#include "support/game_stage.h"

namespace clean_up_testing {

using stage_support::kFrame;

class CleanUpStage : public stage_support::GameStage<stage_support::LoopingDevice> {
protected:
    CleanUpStage() { setUp(); }
    /// On a device that draws for real.
    explicit CleanUpStage(std::unique_ptr<engine::Graphics> drawing) : GameStage(std::move(drawing)) { setUp(); }
    void setUp() {
        I5_Width = 110;
        isIphone5 = true;
        useBakedFiles();
        director_->files().setWritablePath(std::filesystem::temp_directory_path().string());
        engine::seedRandom(11);
        auto scene = GameScene::scene<Phase4>();
        shop_ = static_cast<Phase4*>(scene->children().front());
        director_->replaceScene(std::move(scene));
        seconds(3.6f);  // The start lock.
    }
    Phase4& shop() const { return *shop_; }
    engine::Vec2 onScreen(engine::Vec2 inLayer) const override { return shop_->toWorld(inLayer); }
    engine::Vec2 centre(const engine::Sprite* sprite) const { return sprite->boundingBox().centre(); }

    /// Takes a tool and moves it so that its working part lies on `target`, `moves` times, a little to and fro.
    /// The duster and the vacuum are taken where they stand once they have slid in, before the second stage opens.
    void rub(int tool, engine::Vec2 target, int moves, engine::Vec2 reach) {
        if (tool >= 3) shop().toolIcon(tool)->setPosition(tool == 3 ? Phase4::upperIconIn() : Phase4::lowerIconIn());
        press(centre(shop().toolIcon(tool)));
        for (int i = 0; i < moves; ++i) moveTo(target - reach + engine::Vec2{i % 2 == 0 ? -4.f : 4.f, 0});
    }

    /// The litter picker takes piece `i` and carries it to the bin, the finger staying down.
    void pickUp(int i) {
        press(centre(shop().toolIcon(1)));
        moveTo(shop().garbageHome(i) + kJaws);
    }
    void dropIntoBin() {
        seconds(0.6f);  // The bin slides in.
        moveTo(kBinFinger);
    }

    static constexpr engine::Vec2 kJaws{0, 200};
    static constexpr engine::Vec2 kBinFinger{50, 437};
    static constexpr engine::Vec2 kMop{-30, -210};
    static constexpr engine::Vec2 kDuster{-30, 180};
    static constexpr engine::Vec2 kVacuum{-100, -100};

    Phase4* shop_ = nullptr;
};

}  // namespace clean_up_testing
