#pragma once

// What both shelf scenes do alike around the child's play: the hand that keeps showing the way until the first piece
// or good is placed, and a praise voice for each one placed, under a short lock.

#include <cstdint>

namespace level2 {

/// The hand shows the way at most this many times more after the first.
constexpr unsigned kHandHintRepeats = 1000;
/// After a let-go with nothing placed yet, the hand comes back this soon.
constexpr float kHandHintAfterRelease = 2.0f;
/// A praise holds the lock this long.
constexpr float kPraiseLock = 1.0f;

/// The scene's hand shows the way every `every` seconds, the first time `first` seconds from now; asked again while
/// the first time is still to come, it keeps that time.
template <class Scene>
void repeatHandHint(Scene& scene, float every, float first) {
    scene.schedule(&Scene::showHandIndication, every, kHandHintRepeats, first);
}

/// One of the eight praise lines; gives the sound engine's id of it.
std::uint32_t playPraise();

/// A praise line unless `lock` holds one. The lock keeps the sound engine's id of the line, so a line that the engine
/// could not start leaves it open; `release` frees it 1 s later either way.
template <class Scene>
void praiseUnlessLocked(Scene& scene, std::uint32_t& lock, void (Scene::*release)()) {
    if (lock != 0) return;
    lock = playPraise();
    scene.scheduleOnce(release, kPraiseLock);
}

}  // namespace level2
