#include "toolkit/idle_loop.h"

#include <string>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/skeleton/skeleton_node.h"
#include "toolkit/timed_actions.h"

namespace {

constexpr const char* kIdle = "Idle";

float walk(engine::SkeletonNode& character, unsigned strides, const char* suffix, bool queued) {
    const std::string first = std::string("Walk_step_1") + suffix;
    const std::string stride = std::string("Walk_step_2") + suffix;
    const std::string last = std::string("Walk_step_3") + suffix;
    if (queued) {
        character.addAnimation(kCharacterTrack, first, false);
    } else {
        character.setAnimation(kCharacterTrack, first, false);
    }
    for (unsigned i = 0; i < strides; ++i) character.addAnimation(kCharacterTrack, stride, false);
    character.addAnimation(kCharacterTrack, last, false);
    return GetAnimationDuration(&character, first.c_str()) +
           static_cast<float>(strides) * GetAnimationDuration(&character, stride.c_str()) +
           GetAnimationDuration(&character, last.c_str());
}

}  // namespace

float startIdleMove(engine::SkeletonNode& character, std::span<const IdleMove> moves) {
    character.setToSetupPose();
    character.stopAllActions();
    character.clearTracks();
    return playIdleMove(character, moves[engine::arc4random() % moves.size()]);
}

float playIdleMove(engine::SkeletonNode& character, const IdleMove& move) {
    if (move.sound) engine::Audio::current().playEffect(move.sound);
    character.setAnimation(kCharacterTrack, move.animation, false);
    character.addAnimation(kCharacterTrack, kIdle, false);
    return GetAnimationDuration(&character, move.animation) + GetAnimationDuration(&character, kIdle);
}

void idleLoop(engine::SkeletonNode& character, std::span<const IdleMove> moves) {
    const float turn = startIdleMove(character, moves);
    engine::SkeletonNode* self = &character;
    character.run(engine::sequence(engine::wait(turn), engine::call([self, moves] { idleLoop(*self, moves); })));
}

float setWalk(engine::SkeletonNode& character, unsigned strides, const char* suffix) {
    return walk(character, strides, suffix, false);
}

float queueWalk(engine::SkeletonNode& character, unsigned strides, const char* suffix) {
    return walk(character, strides, suffix, true);
}
