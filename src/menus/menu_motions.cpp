/*
 * Gives nodes endless motions with random timing. The durations are drawn once per call and built
 * into the repeated action, so two nodes started together usually fall out of step.
 */
#include "menus/menu_motions.h"

#include "engine/actions/actions.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace {

constexpr float kPulseWaitShortest = 2.0f;
constexpr float kPulseWaitSpread = 2.0f;
constexpr float kPulseSqueeze = 0.85f;
constexpr float kSqueezeSeconds = 0.3f;
constexpr float kReleaseSeconds = 0.2f;

constexpr float kSwayDegrees = 10;
constexpr float kSwayShortest = 2.5f;
constexpr float kSwaySpread = 0.5f;

// A draw of 0 gives 2.5 s and the largest 32-bit draw gives 3 s.
float swaySeconds() {
    return kSwayShortest + kSwaySpread * static_cast<float>(engine::arc4random()) / 4294967295.0f;
}

}  // namespace

float randomFraction() {
    return static_cast<float>(static_cast<double>(engine::arc4random()) / 4294967296.0);
}

// A fraction of 0.5 waits 3 s, making a round of 3.5 s. The release goes to scale 1, whatever
// scale the button had before.
void buttonPulse(engine::Node& button) {
    const float wait = kPulseWaitShortest + kPulseWaitSpread * randomFraction();
    button.run(engine::repeatForever(engine::sequence(
        engine::wait(wait), engine::scaleTo(kSqueezeSeconds, kPulseSqueeze), engine::scaleTo(kReleaseSeconds, 1))));
}

// The turns are relative and cancel out, so the node keeps its own starting angle.
void sway(engine::Node& node) {
    const float left = swaySeconds();
    const float back = swaySeconds();
    node.run(engine::repeatForever(
        engine::sequence(engine::rotateBy(left, -kSwayDegrees), engine::rotateBy(back, kSwayDegrees))));
}
