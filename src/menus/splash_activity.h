#pragma once

#include <memory>

#include "engine/scene/scene.h"

/// The first scene of every run: the splash picture over the whole window, then the title screen 0.2 s later.
class SplashActivity : public engine::Layer {
public:
    static std::unique_ptr<engine::Scene> scene();
    bool init();

private:
    void Navigate();
};
