#pragma once

// The recycling yard on a director that draws nothing, with the game's own baked pictures and characters, a sound
// device that remembers what it played, and a finger in the yard's own points.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "globals/layout.h"
#include "globals/navigation.h"
#include "globals/sound_switches.h"
#include "levels/level6/recycling_rules.h"
#include "levels/level6/recycling_scene.h"
#include "support/game_stage.h"
#include "toolkit/game_scene.h"
#include "toolkit/setting_panel.h"

namespace yard_testing {

using stage_support::kFrame;
using stage_support::ListeningDevice;

class YardStage : public stage_support::GameStage<ListeningDevice> {
protected:
    YardStage() { setUp(); }
    /// On a device that draws for real.
    explicit YardStage(std::unique_ptr<engine::Graphics> drawing) : GameStage(std::move(drawing)) { setUp(); }
    void setUp() {
        engine::seedRandom(6);
        useBakedFiles();
        device_.answersPlaying = true;
        isMainScreen = false;
        music = 1;
        effects = 1;
        I5_Width = 110;
        auto scene = GameScene::scene<Phase6>();
        yard_ = dynamic_cast<Phase6*>(scene->children().front());
        director_->replaceScene(std::move(scene));
        frames(1);
    }
    void untilTrue(const std::function<bool()>& done, float timeout) {
        for (float t = 0; !done() && t < timeout; t += kFrame) frames(1);
        ASSERT_TRUE(done()) << "not within " << timeout << " s";
    }

    /// A point of the yard's layer, where the finger is in the window.
    engine::Vec2 window(engine::Vec2 yardPoint) const { return yard_->toWorld(yardPoint); }
    engine::Vec2 centreOf(const engine::Node& node) const {
        return node.parent()->toWorld(node.boundingBox().centre());
    }
    /// Where the finger must be for a piece of waste to hang over `target`.
    engine::Vec2 fingerForWaste(engine::Vec2 target) const { return window({target.x, target.y - 50 - 110 / 1.5f}); }
    void carryWaste(int code, engine::Vec2 target) {
        press(centreOf(*yard_->truckItem(code)));
        moveTo(fingerForWaste(target));
        lift(fingerForWaste(target));
    }
    void waitForTheTruck() {
        untilTrue([this] { return !yard_->itemsLocked(); }, 7);
    }
    /// Sorts the whole truckload and switches the three machines on, until their goods can be picked.
    void sortTheLoadAndRunTheMachines() {
        waitForTheTruck();
        for (int code = 1; code <= 7; ++code) carryWaste(code, mouthOf(code));
        for (int k = 1; k <= 3; ++k) {
            untilTrue([this] { return yard_->lampsOpen(); }, 6);
            press(centreOf(*yard_->lampSprite(k)));
            lift(centreOf(*yard_->lampSprite(k)));
        }
        untilTrue([this] { return yard_->lampSprite(1)->opacity() == 253; }, 6);
    }
    /// Where the finger must be for a product to hang over the trolley's basket.
    engine::Vec2 fingerForBasket() const { return window({720, 327 - 105}); }

    static constexpr engine::Vec2 kMouths[] = {{}, {171, 609}, {494, 614}, {819, 615}};
    static engine::Vec2 mouthOf(int code) { return kMouths[recycling::machineOfItem(code)]; }

    Phase6* yard_ = nullptr;
};

}  // namespace yard_testing
