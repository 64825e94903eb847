#pragma once

// A bare game scene that puts every piece of the scene toolkit on show: the settings panel, the four hints, both
// bursts, a timed sound, and a scene change through the iris.

#include "toolkit/game_scene.h"

class HintAnimation;
class ParticleSetup;

class ShowcaseScene : public GameScene {
public:
    bool init() override;

    HintAnimation* hints() const { return hints_; }
    ParticleSetup* bursts() const { return bursts_; }

private:
    HintAnimation* hints_ = nullptr;
    ParticleSetup* bursts_ = nullptr;
};
