#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/tracks.h"

namespace engine {

/// One picture of a skeleton as it is drawn now: `rect` in the space that `toSkeleton` maps into skeleton space.
struct DrawnPart {
    const AttachmentData* attachment = nullptr;
    Affine toSkeleton;
    float alpha = 1;
};

/// A skeleton character without a screen: its data, its tracks and the pose they give. The skeleton node draws it.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }

    // Playing. An unknown animation name does nothing.
    void setAnimation(int track, std::string_view name, bool loop);
    void addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void clearTracks();
    void clearTrack(int track);
    /// Puts every bone and slot back as the data has it and lets go of the poses that cleared tracks held; the
    /// game's slot alphas stay.
    void setToSetupPose();
    void update(float seconds);

    bool hasAnimation(std::string_view name) const { return data_->findAnimation(name) != nullptr; }
    /// The length of the first animation of that name, 0 when there is none.
    float duration(std::string_view name) const;
    /// What the track plays, or nothing.
    const Animation* current(int track) const { return tracks_.current(track); }
    bool isDone(int track) const { return tracks_.isDone(track); }
    std::size_t queued(int track) const { return tracks_.queued(track); }

    // Slots, by index from findSlot(); -1 when there is no such slot.
    int findSlot(std::string_view name) const { return data_->findSlot(name); }
    /// The game's own alpha for the slot, 0..1. It multiplies what the animations give, so it survives them all.
    void setSlotAlpha(int slot, float alpha);
    float slotAlpha(int slot) const;
    /// Shows the slot's attachment of that name in place of its setup one (an empty name shows nothing); animations
    /// that swap the slot's picture still do. False when the slot or the attachment does not exist.
    bool setAttachment(std::string_view slot, std::string_view attachment);

    /// The pose now, after the tracks and blends, before the game's slot alphas.
    const Pose& pose() const;
    /// What is drawn, back to front: slots with a picture and an alpha above 0.
    const std::vector<DrawnPart>& drawnParts() const;
    /// The upright rectangle around the drawn parts mapped by `toSpace`; empty at `toSpace`'s origin when nothing
    /// is drawn.
    Rect bounds(const Affine& toSpace) const;

private:
    const Animation* find(std::string_view name) const;
    void evaluate() const;
    void changed() { dirty_ = true; }

    std::shared_ptr<const SkeletonData> data_;
    Tracks tracks_;
    std::vector<int> baseAttachments_;
    std::vector<float> gameAlphas_;
    // Worked out when asked for after a change.
    mutable bool dirty_ = true;
    mutable Pose pose_;
    mutable std::vector<Affine> bones_;
    mutable std::vector<DrawnPart> parts_;
};

}  // namespace engine
