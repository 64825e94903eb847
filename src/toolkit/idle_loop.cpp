/*
 * Plays moves on a character's animation track as a self-renewing loop, as a queue topped up on
 * request, or as a walk put together from steps. In the loop, idleLoop shares the style with
 * idleTurn, which plays a move, waits out its length and calls itself again through an action on
 * the character, so stopping that action ends the loop. Random draws take the remainder by the
 * table's size, so a table of moves must not be empty.
 */
#include "toolkit/idle_loop.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/skeleton/skeleton_node.h"
#include "toolkit/timed_actions.h"

namespace {

constexpr const char* kIdle = "Idle";

// With 3 strides five animations play in turn; with 0 the opening step leads straight to the
// closing one. The result sums their durations and leaves out whatever still plays ahead of them
// when `queued`, so a caller who waits for the end must add that.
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

void startAfresh(engine::SkeletonNode& character) {
    character.setToSetupPose();
    character.stopAllActions();
    character.clearTracks();
}

// `style` is taken by value so that the turn holds its own share even when startAfresh stops the
// action whose callback held another. Without resetPose nothing here stops an earlier wait, so a
// second loop on the same character would run beside the first.
void idleTurn(engine::SkeletonNode& character, std::span<const IdleMove> moves,
              std::shared_ptr<const IdleLoopStyle> style) {
    if (style->resetPose) startAfresh(character);
    IdleMove move = moves[engine::arc4random() % moves.size()];
    if (!move.animation) {
        move = {style->ownMove.c_str(), style->ownSound.empty() ? nullptr : style->ownSound.c_str()};
    }
    const float turn = playIdleMove(character, move);
    engine::SkeletonNode* self = &character;
    character
        .run(
            engine::sequence(engine::wait(turn), engine::call([self, moves, style] { idleTurn(*self, moves, style); })))
        ->setTag(style->tag);
}

}  // namespace

// No style comes in, so a move without an animation cannot be replaced by the character's own:
// each entry of `moves` must name one.
float startIdleMove(engine::SkeletonNode& character, std::span<const IdleMove> moves) {
    startAfresh(character);
    return playIdleMove(character, moves[engine::arc4random() % moves.size()]);
}

float playIdleMove(engine::SkeletonNode& character, const IdleMove& move) {
    if (move.sound) engine::Audio::current().playEffect(move.sound);
    character.setAnimation(kCharacterTrack, move.animation, false);
    character.addAnimation(kCharacterTrack, kIdle, false);
    // The sum of both, as "Idle" starts after the move: 1.5 s and 2 s give 3.5 s.
    return GetAnimationDuration(&character, move.animation) + GetAnimationDuration(&character, kIdle);
}

void idleLoop(engine::SkeletonNode& character, std::span<const IdleMove> moves, IdleLoopStyle style) {
    idleTurn(character, moves, std::make_shared<const IdleLoopStyle>(std::move(style)));
}

bool queueIdleMove(engine::SkeletonNode& character, std::span<const std::string> moves,
                   std::span<const char* const> tail) {
    const engine::Skeleton& skeleton = character.skeleton();
    // A track that is empty or plays its last entry gets more. While anything waits behind the
    // current move nothing is added, so calls on every frame do not pile up moves.
    if (skeleton.current(kCharacterTrack) && skeleton.queued(kCharacterTrack) > 0) return false;
    character.addAnimation(kCharacterTrack, moves[engine::arc4random() % moves.size()], false);
    for (const char* next : tail) character.addAnimation(kCharacterTrack, next, false);
    return true;
}

float setWalk(engine::SkeletonNode& character, unsigned strides, const char* suffix) {
    return walk(character, strides, suffix, false);
}

float queueWalk(engine::SkeletonNode& character, unsigned strides, const char* suffix) {
    return walk(character, strides, suffix, true);
}
