#pragma once

// Idle loops of the skeleton characters: a random move, then "Idle", then the next turn when both have played; the
// queue that a screen tops up every frame; and their walks.

#include <span>
#include <string>

#include "engine/actions/action.h"

namespace engine {
class SkeletonNode;
}

/// A move of an idle loop, with the sound that goes with it, if any. A move without an animation stands for the
/// character's own move (IdleLoopStyle).
struct IdleMove {
    const char* animation;
    const char* sound = nullptr;
};

/// How an idle loop takes its turns.
struct IdleLoopStyle {
    /// Each turn starts afresh: the setup pose, empty tracks and every action of the character stopped. Without it a
    /// turn only sets its move in place of what plays, and the character's other actions go on.
    bool resetPose = true;
    /// The tag of the wait between turns, so that stopping it ends the loop and nothing else.
    int tag = engine::kNoActionTag;
    /// The character's own move and its sound (none when empty), played where the table holds a move without an
    /// animation: a customer's cheer, which differs from customer to customer.
    std::string ownMove, ownSound;
};

/// The idle moves of a customer or the shopkeeper: glances left and right, a look down, and fifth the character's
/// own move, such as a customer's cheer.
inline constexpr IdleMove kGlanceMoves[] = {{"Idle_EB"}, {"Right"}, {"Left"},    {"Down"},
                                            {nullptr},   {"Left"},  {"Idle_EB"}, {"Right"}};

/// One move of a turn, with nothing stopped first: sets it on track 1, plays its sound and queues "Idle". Gives the
/// seconds that both take.
float playIdleMove(engine::SkeletonNode& character, const IdleMove& move);

/// One turn: stops the character, sets one of `moves` at random on track 1 and queues "Idle". Gives the seconds
/// that both take, which the caller waits before the next turn.
float startIdleMove(engine::SkeletonNode& character, std::span<const IdleMove> moves);

/// Turn after turn, each a move drawn from `moves` and played as `style` says, until the character's actions (or
/// those under the style's tag) are stopped. `moves` must outlive the loop.
void idleLoop(engine::SkeletonNode& character, std::span<const IdleMove> moves, IdleLoopStyle style = {});

/// For a character whose screen tops its queue up every frame: unless track 1 plays a move with more queued behind
/// it, queues one of `moves` at random and then `tail`. Gives whether it queued; a skipped call draws nothing.
bool queueIdleMove(engine::SkeletonNode& character, std::span<const std::string> moves,
                   std::span<const char* const> tail);

/// A walk on track 1 in place of what plays: "Walk_step_1", `strides` times "Walk_step_2", then "Walk_step_3", each
/// name ending in `suffix` ("_withboy" for a mother pushing the baby cart). Gives the seconds the steps take.
float setWalk(engine::SkeletonNode& character, unsigned strides, const char* suffix = "");
/// The same steps, queued after what plays.
float queueWalk(engine::SkeletonNode& character, unsigned strides, const char* suffix = "");
