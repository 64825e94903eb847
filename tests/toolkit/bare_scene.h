#pragma once

// A game scene with nothing in it but what every scene has, and the screen table the tests play against.

#include <vector>

#include "engine/input/listeners.h"
#include "toolkit/game_scene.h"
#include "toolkit/screen.h"

namespace toolkit_testing {

class BareScene : public GameScene {
public:
    bool init() override {
        start({.analyticsName = "BareScene"});
        return true;
    }
    bool onTouchBegan(const engine::Touch& touch) override {
        touches.push_back(layerPoint(touch));
        return true;
    }
    void onBackKey() override {
        ++backKeys;
        GameScene::onBackKey();
    }
    using GameScene::playVoiceLocked;
    using GameScene::praise;

    std::vector<engine::Vec2> touches;
    int backKeys = 0;
};

/// Every screen the tests go to is a bare scene; this records which were asked for, in order.
std::vector<Screen>& screensMade();

}  // namespace toolkit_testing
