/*
 * Delays a celebration burst and merges requests that come while one is pending, with the timer
 * reading the kind and place from the fields when it fires.
 */
#include "toolkit/particle_setup.h"

#include "engine/audio/audio.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/director.h"

void ParticleSetup::ResetParticle(bool phaseComplete, engine::Vec2 position, float delay) {
    // A sparkle asked for while the confetti of a finished phase waits does not take its place.
    const bool confettiWaits = phaseComplete_ && isScheduled(&ParticleSetup::ResetTimer);
    // phaseComplete_ stays set after its burst has fired, so only together with a pending timer
    // does it mean waiting confetti. Both must be read before this line and scheduleOnce change
    // them.
    phaseComplete_ = phaseComplete || confettiWaits;
    position_ = position;
    scheduleOnce(&ParticleSetup::ResetTimer, delay);
}

void ParticleSetup::ResetTimer() {
    const engine::Size window = engine::Director::current().windowSize();
    const bool phase = phaseComplete_;
    engine::Audio::current().playEffect(phase ? kPhaseSound : kStepSound);
    auto burst = engine::ParticleSystem::create(phase ? kPhaseParticles : kStepParticles);
    burst->setPosition(phase ? engine::Vec2{window.width / 2, window.height} : position_);
    addChild(std::move(burst), phase ? kPhaseZ : kStepZ);
}
