/*
 * Plays numbered animation tracks and layers them into one pose. New entries come in through set
 * and add, advance moves their times on and hands over to queued followers, and applyTo writes the
 * tracks into the pose from the lowest index up. Whatever begins to play goes through start, which
 * copies the pose on screen as the blend source and notes which properties to blend. A track
 * without an entry may still write, because clear leaves a held pose behind.
 */
#include "engine/skeleton/tracks.h"

#include <algorithm>
#include <cmath>

namespace engine {

// For a loop of 2 s queued at 4.5 the result is (2 + 1) * 2 = 6; queued at exactly 4 it is also 6,
// as a new cycle has just begun.
float Tracks::handover(const Entry& current, const Entry& next, float queuedAt) {
    const float duration = current.animation->duration;
    // A delay that has already passed hands over at once: a delay of 2 queued at 5 gives 5, so the
    // follower does not start 3 s into itself.
    if (next.delay > 0) return std::max(next.delay, queuedAt);
    if (!current.loop || duration <= 0) return std::max(duration, queuedAt);
    // A loop plays out the cycle under way.
    return (std::floor(queuedAt / duration) + 1) * duration;
}

float Tracks::Entry::sampleTime() const {
    const float duration = animation->duration;
    // Past its end a one-shot stays on its last moment. The zero check also keeps fmod from
    // dividing by 0.
    if (!loop || duration <= 0) return std::min(time, duration);
    return std::fmod(time, duration);
}

Tracks::Track* Tracks::track(int index, bool create) {
    if (index < 0) return nullptr;
    if (static_cast<std::size_t>(index) >= tracks_.size()) {
        if (!create) return nullptr;
        // Growing the vector can move the tracks, so a Track pointer taken before this is no
        // longer valid.
        tracks_.resize(index + 1);
    }
    return &tracks_[index];
}

const Tracks::Track* Tracks::track(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < tracks_.size() ? &tracks_[index] : nullptr;
}

Touched Tracks::settingNow(const Track& track) const {
    Touched touched;
    if (track.entry) touched.add(track.entry->animation->touched);
    if (track.heldPose) touched.add(track.held);
    // A blend under way counts too; otherwise properties caught halfway would jump when the next
    // change starts.
    if (track.blendFrom) touched.add(track.blending);
    return touched;
}

void Tracks::start(Track& track, Entry entry, const Pose& shown) {
    // Must be collected before the fields it reads are overwritten below.
    Touched blending = settingNow(track);
    blending.add(entry.animation->touched);
    track.blending = std::move(blending);
    track.blendFrom = shown;
    track.blendTime = 0;
    track.heldPose.reset();
    track.entry = entry;
}

void Tracks::set(int index, const Animation& animation, bool loop, const Pose& shown) {
    Track& chosen = *track(index, true);
    chosen.queue.clear();
    start(chosen, {&animation, loop}, shown);
}

void Tracks::add(int index, const Animation& animation, bool loop, float delay, const Pose& shown) {
    Track* chosen = track(index, true);
    if (!chosen) return;
    const Entry entry{&animation, loop, delay};
    // While followers wait, even a finished entry sends the new one to the queue, so that it
    // cannot overtake them.
    if (!chosen->entry || (chosen->entry->finished() && chosen->queue.empty())) {
        start(*chosen, entry, shown);
    } else {
        chosen->queue.push_back(entry);
        // Only the front of the queue has a handover time; advance works out the next one when it
        // moves up.
        if (chosen->queue.size() == 1) chosen->handoverAt = handover(*chosen->entry, entry, chosen->entry->time);
    }
}

void Tracks::clear(int index, const Pose& shown) {
    Track* chosen = track(index, false);
    if (!chosen) return;
    // Taken before the reset wipes the fields it is built from.
    Touched held = settingNow(*chosen);
    *chosen = Track{};
    chosen->held = std::move(held);
    chosen->heldPose = shown;
}

void Tracks::clearAll(const Pose& shown) {
    for (std::size_t i = 0; i < tracks_.size(); ++i) clear(static_cast<int>(i), shown);
}

void Tracks::dropHeld() {
    for (Track& each : tracks_) each.heldPose.reset();
}

void Tracks::advance(float seconds, const Pose& shown) {
    for (Track& each : tracks_) {
        if (each.blendFrom && (each.blendTime += seconds) >= kBlendSeconds) each.blendFrom.reset();
        if (!each.entry) continue;
        each.entry->time += seconds;
        // Hand over as often as the step allows, keeping the time left over so that followers stay on the beat.
        while (!each.queue.empty() && each.entry->time >= each.handoverAt) {
            Entry next = each.queue.front();
            each.queue.pop_front();
            const float leftover = each.entry->time - each.handoverAt;
            // With handoverAt 2 and time 2.25 the follower starts at 0.25, and its blend time is
            // capped at 0.1, which is a finished blend.
            next.time = leftover;
            start(each, next, shown);
            each.blendTime = std::min(leftover, kBlendSeconds);
            // The follower was queued before this entry began, hence 0.
            if (!each.queue.empty()) each.handoverAt = handover(*each.entry, each.queue.front(), 0);
        }
    }
}

void Tracks::applyTo(const SkeletonData& data, Pose& pose) const {
    for (const Track& each : tracks_) {
        if (each.entry) {
            pose.apply(data, *each.entry->animation, each.entry->sampleTime());
        } else if (each.heldPose) {
            pose.copy(*each.heldPose, each.held);
        }
        // Blending comes after the track's own values are in the pose and before the next higher
        // track is applied over them.
        if (each.blendFrom) pose.blendFrom(*each.blendFrom, each.blending, each.blendTime / kBlendSeconds);
    }
}

std::size_t Tracks::queued(int index) const {
    const Track* found = track(index);
    return found ? found->queue.size() : 0;
}

const Animation* Tracks::current(int index) const {
    const Track* chosen = track(index);
    return chosen && chosen->entry ? chosen->entry->animation : nullptr;
}

bool Tracks::isDone(int index) const {
    const Track* chosen = track(index);
    return !chosen || !chosen->entry || (chosen->entry->finished() && chosen->queue.empty());
}

}  // namespace engine
