#pragma once

// What both candy scenes do alike at the counter: the hand that keeps showing the way while nothing is held, and a
// praise voice under the voice lock that the opening line takes too.

#include <span>

#include "engine/scene/node.h"

namespace candy_shop {

/// The hand shows the way this often, the first time as long from now.
constexpr float kHandHintEvery = 2.0f;
/// The voice lock holds this long after the opening line and after each praise.
constexpr float kVoiceLock = 2.0f;

/// The scene's hand shows the way without end, every 2 s from 2 s from now.
template <class Scene>
void repeatHandHint(Scene& scene) {
    scene.schedule(&Scene::onewayhint, kHandHintEvery, engine::Node::kForever, kHandHintEvery);
}

/// One of `lines` by a draw of thirteen: the draws past the last line stay silent.
void sayDrawnPraise(std::span<const char* const> lines);

/// Praise unless the voice lock `locked` holds: it takes the lock, has `release` free it 2 s later, and says a drawn
/// line.
template <class Scene>
void praiseUnlessLocked(Scene& scene, bool& locked, void (Scene::*release)(), std::span<const char* const> lines) {
    if (locked) return;
    locked = true;
    scene.scheduleOnce(release, kVoiceLock);
    sayDrawnPraise(lines);
}

}  // namespace candy_shop
