#pragma once

#include <vector>

#include "engine/particles/particle_settings.h"

namespace engine {

struct Particle {
    Vec2 position;  // From the emitter's origin at birth, in the emitter's own space.
    Vec2 velocity;
    Vec2 birthPlace;  // Where the emitter stood in its parent's space when this one was emitted.
    float radialAcceleration = 0;
    float tangentialAcceleration = 0;
    Rgba color{};
    Rgba colorChange{};  // A second.
    float size = 0;
    float sizeChange = 0;
    float rotation = 0;
    float rotationChange = 0;
    float timeLeft = 0;
};

/// The simulation of a particle effect, without a screen: emission over the effect's duration, then the particles'
/// lives. All chance comes from the engine's random source.
class ParticleEmitter {
public:
    explicit ParticleEmitter(ParticleSettings settings);

    const ParticleSettings& settings() const { return settings_; }
    const std::vector<Particle>& particles() const { return particles_; }

    /// Moves the live particles on and emits new ones; `place` is where the emitter stands now in its parent's space.
    void update(float seconds, Vec2 place);
    /// No more emission; the live particles play out.
    void stop();
    /// Drops every particle and starts the effect again from its beginning.
    void reset();

    bool isEmitting() const { return emitting_; }
    /// Stopped or past its duration, with its last particle gone.
    bool isFinished() const { return !emitting_ && particles_.empty(); }

private:
    void emit(Vec2 place);

    ParticleSettings settings_;
    float rate_;
    std::vector<Particle> particles_;
    bool emitting_ = true;
    float elapsed_ = 0;
    float owed_ = 0;  // Particles due but not yet emitted, fractions included.
};

}  // namespace engine
