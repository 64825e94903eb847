/*
 * Ages and moves the live particles, then emits new ones from a running debt of fractional
 * particles, so a low rate still adds up across frames. Newborns join after the moving pass and
 * take their first step in the next update. Colour, size and rotation get their change per second
 * at birth, and later steps only add it. Ending emission leaves the live particles to run out,
 * while a reset clears them.
 */
#include "engine/particles/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = 3.14159265358979f / 180;
// Steps that add up to the duration fall a hair short in floats; a burst must not lose its last particle to that.
constexpr float kRoundingSlack = 1e-3f;

// With no variance the random source is not asked, so a fixed setting does not shift the draws
// that follow.
float spread(float value, float variance) {
    return variance == 0 ? value : value + variance * randomSigned();
}

}  // namespace

// The rate reads settings_, since the parameter has been moved from by then, so settings_ must
// stay declared before rate_. With 100 particles, a life of 2 s and no rate given, it becomes 50 a
// second.
ParticleEmitter::ParticleEmitter(ParticleSettings settings)
    : settings_(std::move(settings)),
      rate_(settings_.emissionRate > 0 ? settings_.emissionRate : settings_.maxParticles / settings_.life) {
    particles_.reserve(settings_.maxParticles);
}

void ParticleEmitter::stop() {
    emitting_ = false;
    owed_ = 0;
}

void ParticleEmitter::reset() {
    particles_.clear();
    emitting_ = true;
    elapsed_ = 0;
    owed_ = 0;
}

void ParticleEmitter::update(float seconds, Vec2 place) {
    if (seconds <= 0) return;

    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeLeft -= seconds;
        if (p.timeLeft <= 0) {
            p = particles_.back();  // Order does not matter: particles blend alike.
            particles_.pop_back();
            // The index stays put so that the particle moved into this slot also gets its step.
            continue;
        }
        Vec2 outward;
        if (p.position.x != 0 || p.position.y != 0) {
            const float length = std::hypot(p.position.x, p.position.y);
            outward = {p.position.x / length, p.position.y / length};
        }
        const Vec2 around{-outward.y, outward.x};  // Counter-clockwise.
        const Vec2 acceleration =
            settings_.gravity + outward * p.radialAcceleration + around * p.tangentialAcceleration;
        p.velocity += acceleration * seconds;
        p.position += p.velocity * seconds;
        for (int c = 0; c < 4; ++c) p.color[c] = std::clamp(p.color[c] + p.colorChange[c] * seconds, 0.0f, 1.0f);
        p.size = std::max(0.0f, p.size + p.sizeChange * seconds);
        p.rotation += p.rotationChange * seconds;
        ++i;
    }

    if (!emitting_) return;
    float emittingFor = seconds;
    // The last step counts only up to the duration: with 1 s, 0.75 s elapsed and a step of 0.5 s,
    // emission covers 0.25 s.
    if (settings_.duration >= 0) emittingFor = std::min(seconds, settings_.duration - elapsed_);
    elapsed_ += seconds;
    owed_ += std::max(0.0f, emittingFor) * rate_;
    while (owed_ >= 1 - kRoundingSlack && particles_.size() < static_cast<std::size_t>(settings_.maxParticles)) {
        emit(place);
        owed_ -= 1;
    }
    // A full pool forgives all but one owed particle, or a long wait would end in a burst once
    // slots came free.
    if (particles_.size() == static_cast<std::size_t>(settings_.maxParticles)) owed_ = std::min(owed_, 1.0f);
    if (settings_.duration >= 0 && elapsed_ >= settings_.duration) stop();
}

void ParticleEmitter::emit(Vec2 place) {
    const ParticleSettings& s = settings_;
    Particle p;
    // The floor keeps the divisions by timeLeft below finite when the variance pulls the life to
    // zero or under.
    p.timeLeft = std::max(0.001f, spread(s.life, s.lifeVariance));
    p.position = {s.positionVariance.x * randomSigned(), s.positionVariance.y * randomSigned()};
    p.birthPlace = place;
    const float direction = spread(s.angle, s.angleVariance) * kRadiansPerDegree;
    const float speed = spread(s.speed, s.speedVariance);
    p.velocity = {std::cos(direction) * speed, std::sin(direction) * speed};
    p.radialAcceleration = spread(s.radialAcceleration, s.radialAccelerationVariance);
    p.tangentialAcceleration = spread(s.tangentialAcceleration, s.tangentialAccelerationVariance);

    for (int c = 0; c < 4; ++c) {
        p.color[c] = std::clamp(spread(s.startColor[c], s.startColorVariance[c]), 0.0f, 1.0f);
        const float end = std::clamp(spread(s.endColor[c], s.endColorVariance[c]), 0.0f, 1.0f);
        p.colorChange[c] = (end - p.color[c]) / p.timeLeft;
    }
    p.size = std::max(0.0f, spread(s.startSize, s.startSizeVariance));
    // A negative end size keeps the size drawn for this particle, variance included, so sizeChange
    // is 0.
    const float endSize = s.endSize < 0 ? p.size : std::max(0.0f, spread(s.endSize, s.endSizeVariance));
    p.sizeChange = (endSize - p.size) / p.timeLeft;
    p.rotation = spread(s.startRotation, s.startRotationVariance);
    p.rotationChange = (spread(s.endRotation, s.endRotationVariance) - p.rotation) / p.timeLeft;
    particles_.push_back(p);
}

}  // namespace engine
