#pragma once

// The celebration layer of a game scene: a sparkle when a step is done, confetti when a phase is.

#include <memory>

#include "engine/core/geometry.h"
#include "engine/scene/scene.h"

class ParticleSetup : public engine::Layer {
public:
    static constexpr const char* kStepSound = "PARTICLE 1.mp3";
    static constexpr const char* kStepParticles = "ToolCompleteParticle.plist";
    static constexpr int kStepZ = 10000;
    static constexpr const char* kPhaseSound = "PARTICLE.mp3";
    static constexpr const char* kPhaseParticles = "PhaseCompleteParticle.plist";
    static constexpr int kPhaseZ = 9990;  // Below every sparkle.

    static std::unique_ptr<ParticleSetup> create() { return std::make_unique<ParticleSetup>(); }

    /// A burst after `delay`: the confetti from the top centre when `phaseComplete` (`position` is then ignored),
    /// else a sparkle at `position`. While a burst is pending, a new request keeps its time and changes only its
    /// kind and place: two requests close together give one burst, the confetti if either asked for it.
    void ResetParticle(bool phaseComplete, engine::Vec2 position, float delay);

private:
    void ResetTimer();

    bool phaseComplete_ = false;
    engine::Vec2 position_;
};
