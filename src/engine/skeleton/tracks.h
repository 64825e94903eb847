#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/skeleton/pose.h"

namespace engine {

/// The animations playing on a skeleton's numbered tracks. A higher track applies over what the lower ones left; a
/// change on a track blends from the pose on screen; a finished or cleared track holds its pose.
class Tracks {
public:
    static constexpr float kBlendSeconds = 0.1f;

    // `shown` is the pose now on screen, from which a change blends.
    /// Starts at once and drops the track's queue.
    void set(int index, const Animation& animation, bool loop, const Pose& shown);
    /// Queues behind the track's last entry; on an empty or finished track it starts at once. A follower takes over
    /// after `delay` seconds of the entry before it when `delay` is above 0, else when that entry ends, or a loop the
    /// cycle under way; it starts at its beginning, however late it was queued.
    void add(int index, const Animation& animation, bool loop, float delay, const Pose& shown);
    void clear(int index, const Pose& shown);
    void clearAll(const Pose& shown);
    /// Forgets the poses that cleared tracks hold.
    void dropHeld();

    void advance(float seconds, const Pose& shown);
    /// Applies every track, in order, over `pose`.
    void applyTo(const SkeletonData& data, Pose& pose) const;

    /// What the track plays (a finished entry stays until something replaces it), or nothing.
    const Animation* current(int index) const;
    /// True when the track plays nothing, or an entry that does not loop and has reached its end.
    bool isDone(int index) const;
    /// How many entries wait behind the one that the track plays.
    std::size_t queued(int index) const;

private:
    struct Entry {
        const Animation* animation = nullptr;
        bool loop = false;
        float delay = 0;
        float time = 0;

        bool finished() const { return !loop && time >= animation->duration; }
        float sampleTime() const;
    };

    struct Track {
        std::optional<Entry> entry;
        std::deque<Entry> queue;
        // When the front of the queue takes over, in the time of the entry playing.
        float handoverAt = 0;
        // After a clear: the properties that the track had set, and their values then.
        Touched held;
        std::optional<Pose> heldPose;
        // A change in progress: the pose it blends from, and over which properties.
        Touched blending;
        std::optional<Pose> blendFrom;
        float blendTime = 0;
    };

    /// When `next` takes over from `current`, in `current`'s time; `queuedAt` is when it was queued in that time, 0
    /// when it was queued before `current` started.
    static float handover(const Entry& current, const Entry& next, float queuedAt);
    Track* track(int index, bool create);
    const Track* track(int index) const;
    void start(Track& track, Entry entry, const Pose& shown);
    Touched settingNow(const Track& track) const;

    std::vector<Track> tracks_;
};

}  // namespace engine
