/*
 * Plays a ParticleEmitter by hand in small time steps and checks the particles that result.
 * steady() gives settings whose counts can be worked out on paper, run() feeds update() for a
 * stretch of time, and the tests change single settings before they build the emitter. Where
 * settings have a variance, the shared random source is seeded before the emitter is built, so
 * that the outcome can be repeated.
 */
#include "engine/particles/particle_emitter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"

namespace engine {
namespace {

// At 20 a second for 0.5 s this bears 10 particles, one in each step of 0.05 s.
ParticleSettings steady() {
    ParticleSettings settings;
    settings.texture = "spark.png";
    settings.maxParticles = 50;
    settings.emissionRate = 20;
    settings.duration = 0.5f;
    settings.life = 1;
    return settings;
}

void run(ParticleEmitter& emitter, float seconds, float step = 0.05f, Vec2 place = {}) {
    // The small margin keeps rounding in the summed t from adding a step: 0.5 s is ten steps of
    // 0.05 s, not eleven.
    for (float t = 0; t < seconds - 1e-4f; t += step) emitter.update(step, place);
}

TEST(ParticleEmitter, EmitsForItsDurationThenFinishes) {
    ParticleEmitter emitter(steady());
    run(emitter, 0.5f);
    EXPECT_EQ(emitter.particles().size(), 10u);
    EXPECT_FALSE(emitter.isEmitting());
    // Now at 0.95 s the oldest particle is about 0.9 s old, so none has outlived its 1 s. The next
    // run reaches 1.55 s, past the end of the last one, born near 0.5 s.
    run(emitter, 0.45f);
    EXPECT_EQ(emitter.particles().size(), 10u);
    EXPECT_FALSE(emitter.isFinished());
    run(emitter, 0.6f);
    EXPECT_TRUE(emitter.isFinished());

    emitter.reset();
    run(emitter, 0.25f);
    EXPECT_EQ(emitter.particles().size(), 5u);
}

TEST(ParticleEmitter, ForeverIsCappedByMaxParticles) {
    ParticleSettings settings = steady();
    settings.duration = -1;
    settings.maxParticles = 7;
    settings.emissionRate = 0;  // maxParticles / life.
    ParticleEmitter emitter(settings);
    run(emitter, 0.5f);
    // Seven a second for 0.5 s makes 3.5, and only whole particles count.
    EXPECT_EQ(emitter.particles().size(), 3u);
    run(emitter, 30, 0.1f);
    EXPECT_EQ(emitter.particles().size(), 7u);
    EXPECT_TRUE(emitter.isEmitting());
}

TEST(ParticleEmitter, StoppedAtBirthShowsNothingAndResetDropsTheLiving) {
    ParticleEmitter emitter(steady());
    emitter.stop();
    run(emitter, 1);
    EXPECT_TRUE(emitter.particles().empty());
    EXPECT_TRUE(emitter.isFinished());

    emitter.reset();
    run(emitter, 0.3f, 0.05f, {100, 100});
    emitter.stop();
    run(emitter, 0.2f);  // Stopped: the living play on.
    EXPECT_EQ(emitter.particles().size(), 6u);
    emitter.reset();
    EXPECT_TRUE(emitter.particles().empty());
    run(emitter, 0.05f, 0.05f, {500, 0});
    ASSERT_EQ(emitter.particles().size(), 1u);
    EXPECT_EQ(emitter.particles()[0].birthPlace, (Vec2{500, 0}));
}

TEST(ParticleEmitter, ParticlesFlyFallGrowAndFade) {
    ParticleSettings settings = steady();
    settings.maxParticles = 1;
    settings.speed = 100;
    settings.angle = 90;
    settings.gravity = {20, -50};
    settings.startSize = 10;
    settings.endSize = 20;
    settings.startColor = {1, 0.5f, 0, 1};
    settings.endColor = {0, 0.5f, 1, 0};
    ParticleEmitter emitter(settings);
    emitter.update(0.05f, {});
    ASSERT_EQ(emitter.particles().size(), 1u);
    // With room for one particle, particles()[0] stays the same one throughout. Half its life has
    // passed, so size and colour are midway, while x is 2.5 and y is 50 - 6.25 = 43.75. The short
    // step keeps the summed motion close to these formulas.
    run(emitter, 0.5f, 0.005f);
    const Particle& p = emitter.particles()[0];
    EXPECT_NEAR(p.position.x, 0.5f * 20 * 0.25f, 0.2f);
    EXPECT_NEAR(p.position.y, 100 * 0.5f - 0.5f * 50 * 0.25f, 0.2f);
    EXPECT_NEAR(p.size, 15, 0.01f);
    EXPECT_NEAR(p.color[0], 0.5f, 0.01f);
    EXPECT_NEAR(p.color[1], 0.5f, 0.01f);
    EXPECT_NEAR(p.color[3], 0.5f, 0.01f);
}

TEST(ParticleEmitter, RadialAndTangentialAccelerationsPushAwayAndAround) {
    ParticleSettings settings = steady();
    settings.maxParticles = 1;
    // A particle born exactly on the emitter would have no direction to be pushed away in, so the
    // birth place is spread.
    settings.positionVariance = {10, 10};
    settings.radialAcceleration = 200;
    settings.tangentialAcceleration = 200;
    seedRandom(5);
    ParticleEmitter emitter(settings);
    emitter.update(0.05f, {});
    const Vec2 start = emitter.particles()[0].position;
    run(emitter, 0.3f, 0.01f);
    const Vec2 end = emitter.particles()[0].position;
    EXPECT_GT(std::hypot(end.x, end.y), std::hypot(start.x, start.y) + 5);
    const float turn = std::atan2(end.y, end.x) - std::atan2(start.y, start.x);
    // remainder brings the difference into -pi to pi, so a path that crosses the jump of atan2
    // still gives its true turn.
    EXPECT_GT(std::remainder(turn, 2 * 3.14159265f), 0.1f);  // Counter-clockwise.
}

TEST(ParticleEmitter, TheSeedRepeatsTheEffect) {
    ParticleSettings settings = steady();
    settings.speedVariance = 50;
    settings.angleVariance = 180;
    settings.lifeVariance = 0.5f;
    settings.startColorVariance = {0.5f, 0.5f, 0.5f, 0};
    const auto playWith = [&](std::uint64_t seed) {
        seedRandom(seed);
        ParticleEmitter emitter(settings);
        run(emitter, 0.6f);
        std::vector<float> xs;
        for (const Particle& p : emitter.particles()) xs.push_back(p.position.x);
        return xs;
    };
    EXPECT_EQ(playWith(11), playWith(11));
    EXPECT_NE(playWith(11), playWith(12));
}

}  // namespace
}  // namespace engine
