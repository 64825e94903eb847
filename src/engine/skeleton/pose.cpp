/*
 * Holds the bones' local values and the slots' pictures and alphas for one moment of an animation.
 * setup() comes first, as it sizes the arrays that the rest index without checks. apply() then
 * writes the keyed channels over them, and blendFrom() and copy() bring in values from another
 * pose for the channels that a mask marks.
 */
#include "engine/skeleton/pose.h"

namespace engine {

void Pose::setup(const SkeletonData& data, std::span<const int> shownAttachments) {
    bones.resize(data.bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BoneData& bone = data.bones[i];
        bones[i] = {bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY};
    }
    // The length comes from the caller and not from the data, so the span needs an entry for each
    // slot that apply() or copy() will index.
    attachments.assign(shownAttachments.begin(), shownAttachments.end());
    alphas.resize(data.slots.size());
    for (std::size_t i = 0; i < alphas.size(); ++i) alphas[i] = data.slots[i].alpha;
}

void Pose::apply(const SkeletonData& data, const Animation& animation, float time) {
    // Keys are relative to the setup values, not to the present pose, so applying twice does not
    // add up: setup rotation 30 with a key of 10 gives 40 each time. Channels without keys keep
    // what they had.
    for (const BoneTimelines& timelines : animation.bones) {
        const BoneData& setup = data.bones[timelines.bone];
        BonePose& bone = bones[timelines.bone];
        if (!timelines.rotate.empty()) bone.rotation = setup.rotation + sample(timelines.rotate, time)[0];
        if (!timelines.translate.empty()) {
            const auto [x, y] = sample(timelines.translate, time);
            bone.x = setup.x + x;
            bone.y = setup.y + y;
        }
        if (!timelines.scale.empty()) {
            const auto [x, y] = sample(timelines.scale, time);
            // Scale keys multiply where the others add: setup 2 with a key of 0.5 gives 1, and a
            // key of 1 leaves the setup scale.
            bone.scaleX = setup.scaleX * x;
            bone.scaleY = setup.scaleY * y;
        }
    }
    for (const SlotTimelines& timelines : animation.slots) {
        if (!timelines.attachment.empty()) {
            // The last swap at or before `time`. Before the first one the slot keeps its picture: a blink keyed at
            // 0.9 s leaves the eyes open until then.
            auto key = timelines.attachment.end();
            // The walk stops at the first later key, so keys must be in order of time: with keys
            // at 0.2 and 0.5, time 0.4 takes the first.
            for (auto next = timelines.attachment.begin(); next != timelines.attachment.end() && next->time <= time;
                 ++next) {
                key = next;
            }
            if (key != timelines.attachment.end()) attachments[timelines.slot] = key->attachment;
        }
        // Alpha keys replace the value outright; the setup alpha plays no part.
        if (!timelines.alpha.empty()) alphas[timelines.slot] = sample(timelines.alpha, time)[0];
    }
}

// Call it when this pose already holds the new values: `from` gives the old side of each mix and
// the result is written here. Channels that the mask leaves out keep this pose's value, so `from`
// has no effect on them.
void Pose::blendFrom(const Pose& from, const Touched& which, float amount) {
    for (std::size_t i = 0; i < which.bones.size(); ++i) {
        const std::uint8_t touched = which.bones[i];
        if (touched == 0) continue;
        BonePose& bone = bones[i];
        const BonePose& old = from.bones[i];
        // The mask is a set of bits, so one bone can pass several of these tests.
        if (touched & Touched::rotate) bone.rotation = mix(old.rotation, bone.rotation, amount);
        if (touched & Touched::translate) {
            bone.x = mix(old.x, bone.x, amount);
            bone.y = mix(old.y, bone.y, amount);
        }
        if (touched & Touched::scale) {
            bone.scaleX = mix(old.scaleX, bone.scaleX, amount);
            bone.scaleY = mix(old.scaleY, bone.scaleY, amount);
        }
    }
    // A picture cannot be half swapped: attachments change at once.
    for (std::size_t i = 0; i < which.slots.size(); ++i) {
        if (which.slots[i] & Touched::alpha) alphas[i] = mix(from.alphas[i], alphas[i], amount);
    }
}

// Takes the marked channels over whole, attachments included, and leaves the others alone. Both
// poses need an entry for each bone and slot marked in the mask, as nothing is resized here.
void Pose::copy(const Pose& from, const Touched& which) {
    for (std::size_t i = 0; i < which.bones.size(); ++i) {
        const std::uint8_t touched = which.bones[i];
        if (touched & Touched::rotate) bones[i].rotation = from.bones[i].rotation;
        if (touched & Touched::translate) {
            bones[i].x = from.bones[i].x;
            bones[i].y = from.bones[i].y;
        }
        if (touched & Touched::scale) {
            bones[i].scaleX = from.bones[i].scaleX;
            bones[i].scaleY = from.bones[i].scaleY;
        }
    }
    for (std::size_t i = 0; i < which.slots.size(); ++i) {
        if (which.slots[i] & Touched::attachment) attachments[i] = from.attachments[i];
        if (which.slots[i] & Touched::alpha) alphas[i] = from.alphas[i];
    }
}

}  // namespace engine
