#pragma once

// Idle loops of the skeleton characters: a random move, then "Idle", then the next turn when both have played; and
// their walks.

#include <span>

namespace engine {
class SkeletonNode;
}

/// A move of an idle loop, with the sound that goes with it, if any.
struct IdleMove {
    const char* animation;
    const char* sound = nullptr;
};

/// One move of a turn, with nothing stopped first: sets it on track 1, plays its sound and queues "Idle". Gives the
/// seconds that both take.
float playIdleMove(engine::SkeletonNode& character, const IdleMove& move);

/// One turn: stops the character, sets one of `moves` at random on track 1 and queues "Idle". Gives the seconds
/// that both take, which the caller waits before the next turn.
float startIdleMove(engine::SkeletonNode& character, std::span<const IdleMove> moves);

/// Turn after turn until the character's actions are stopped. `moves` must outlive the loop.
void idleLoop(engine::SkeletonNode& character, std::span<const IdleMove> moves);

/// A walk on track 1 in place of what plays: "Walk_step_1", `strides` times "Walk_step_2", then "Walk_step_3", each
/// name ending in `suffix` ("_withboy" for a mother pushing the baby cart). Gives the seconds the steps take.
float setWalk(engine::SkeletonNode& character, unsigned strides, const char* suffix = "");
/// The same steps, queued after what plays.
float queueWalk(engine::SkeletonNode& character, unsigned strides, const char* suffix = "");
