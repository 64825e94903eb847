#include "toolkit/particle_setup.h"

#include "engine/audio/audio.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/director.h"

void ParticleSetup::ResetParticle(bool phaseComplete, engine::Vec2 position, float delay) {
    phaseComplete_ = phaseComplete;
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
