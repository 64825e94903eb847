#include "toolkit/idle_loop.h"

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/skeleton/skeleton_node.h"
#include "toolkit/timed_actions.h"

namespace {

constexpr int kCharacterTrack = 1;
constexpr const char* kIdle = "Idle";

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
