#pragma once

#include <array>
#include <string>

#include "engine/core/geometry.h"

namespace engine {

class Dictionary;

/// Red, green, blue and alpha, 0..1.
using Rgba = std::array<float, 4>;

/// What a particle list file says about an effect; docs/particles.md gives the keys. Lengths are in the system's
/// own points, times in seconds, directions in degrees counter-clockwise from the right.
struct ParticleSettings {
    enum class PositionType { free, relative };

    std::string texture;
    int maxParticles = 100;
    float emissionRate = 0;  // Particles a second; 0 gives maxParticles / life.
    float duration = -1;     // Seconds of emission; below 0 for ever.
    float life = 1;
    float lifeVariance = 0;
    float startSize = 16;
    float startSizeVariance = 0;
    float endSize = -1;  // Below 0: the start size.
    float endSizeVariance = 0;
    Rgba startColor{1, 1, 1, 1};
    Rgba startColorVariance{};
    Rgba endColor{1, 1, 1, 0};
    Rgba endColorVariance{};
    float speed = 0;
    float speedVariance = 0;
    float angle = 90;
    float angleVariance = 0;
    Vec2 gravity;
    float radialAcceleration = 0;
    float radialAccelerationVariance = 0;
    float tangentialAcceleration = 0;
    float tangentialAccelerationVariance = 0;
    Vec2 positionVariance;
    float startRotation = 0;  // Degrees clockwise, as the engine turns nodes.
    float startRotationVariance = 0;
    float endRotation = 0;
    float endRotationVariance = 0;
    bool additive = false;
    PositionType positionType = PositionType::free;

    /// Throws AssetError naming `name` for an unknown key, a value of the wrong kind or one out of range.
    static ParticleSettings read(const Dictionary& list, const std::string& name);
};

}  // namespace engine
