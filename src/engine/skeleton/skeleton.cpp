/*
 * Turns what the tracks play into a list of pictures ready to draw. Calls that alter the playback,
 * the base attachments or the game's alphas only mark the cached result stale; the next pose() or
 * drawnParts() runs evaluate(), which refills the pose, the bone matrices and the parts together.
 * Several changes in a row thus cost one evaluation if nothing asks for the pose in between.
 * References handed out by those two getters show new contents after the next evaluation.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/missing.h"

namespace engine {
namespace {

// Translate, then turn counter-clockwise, then scale: a bone in its parent's space.
Affine boneToParent(const BonePose& bone) {
    const float radians = bone.rotation * 3.14159265358979f / 180;
    const float c = std::cos(radians), s = std::sin(radians);
    // At 90 degrees with scaleX 2 and scaleY 1, c is 0 and s is 1, so the x axis becomes (0, 2)
    // and the y axis (-1, 0).
    return {{c * bone.scaleX, s * bone.scaleX}, {-s * bone.scaleY, c * bone.scaleY}, {bone.x, bone.y}};
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    gameAlphas_.assign(data_->slots.size(), 1.0f);
    setToSetupPose();
}

const Animation* Skeleton::find(std::string_view name) const {
    const Animation* animation = data_->findAnimation(name);
    // Playing on regardless is the rule, but a scene that asks for what the character lacks is worth knowing about.
    if (!animation) reportMissing("animation \"" + std::string(name) + "\" of " + data_->name);
    return animation;
}

void Skeleton::setAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = find(name);
    if (!animation || track < 0) return;
    // pose() is worked out before the tracks change, so they receive the pose as it stood until
    // now. changed() has to follow: pose() clears the flag, and marking first would leave the old
    // pose cached.
    tracks_.set(track, *animation, loop, pose());
    changed();
}

void Skeleton::addAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* animation = find(name);
    if (!animation || track < 0) return;
    tracks_.add(track, *animation, loop, delay, pose());
    changed();
}

void Skeleton::clearTracks() {
    tracks_.clearAll(pose());
    changed();
}

void Skeleton::clearTrack(int track) {
    tracks_.clear(track, pose());
    changed();
}

void Skeleton::setToSetupPose() {
    baseAttachments_.resize(data_->slots.size());
    for (std::size_t i = 0; i < baseAttachments_.size(); ++i) baseAttachments_[i] = data_->slots[i].attachment;
    tracks_.dropHeld();
    changed();
}

void Skeleton::update(float seconds) {
    if (seconds <= 0) return;
    tracks_.advance(seconds, pose());
    changed();
}

float Skeleton::duration(std::string_view name) const {
    // Asks the data directly rather than through find(), so a missing name is not reported here.
    const Animation* animation = data_->findAnimation(name);
    return animation ? animation->duration : 0;
}

void Skeleton::setSlotAlpha(int slot, float alpha) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= gameAlphas_.size()) return;
    gameAlphas_[slot] = std::clamp(alpha, 0.0f, 1.0f);
    changed();
}

float Skeleton::slotAlpha(int slot) const {
    return slot >= 0 && static_cast<std::size_t>(slot) < gameAlphas_.size() ? gameAlphas_[slot] : 0;
}

bool Skeleton::setAttachment(std::string_view slot, std::string_view attachment) {
    const int index = findSlot(slot);
    if (index < 0) return false;
    // -1 can mean two things here: wanted for an empty name, unknown for any other, hence the
    // second test before anything is stored.
    const int picture = attachment.empty() ? -1 : data_->slots[index].findAttachment(attachment);
    if (!attachment.empty() && picture < 0) return false;
    baseAttachments_[index] = picture;
    changed();
    return true;
}

const Pose& Skeleton::pose() const {
    if (dirty_) evaluate();
    return pose_;
}

const std::vector<DrawnPart>& Skeleton::drawnParts() const {
    if (dirty_) evaluate();
    return parts_;
}

void Skeleton::evaluate() const {
    dirty_ = false;
    pose_.setup(*data_, baseAttachments_);
    tracks_.applyTo(*data_, pose_);

    bones_.resize(data_->bones.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const int parent = data_->bones[i].parent;
        const Affine local = boneToParent(pose_.bones[i]);
        // The parent's matrix is already in bones_, because a parent's index is below its child's.
        bones_[i] = parent < 0 ? local : bones_[parent] * local;
    }

    parts_.clear();
    for (std::size_t i = 0; i < data_->slots.size(); ++i) {
        const SlotData& slot = data_->slots[i];
        const int picture = pose_.attachments[i];
        const float alpha = pose_.alphas[i] * gameAlphas_[i];
        // Has to come before the lookup below, as -1 is no index into the slot's attachments.
        if (picture < 0 || alpha <= 0) continue;
        const AttachmentData& attachment = slot.attachments[picture];
        // The part points into data_, which the skeleton shares ownership of, so it is valid as
        // long as that data lives.
        parts_.push_back({&attachment, bones_[slot.bone] * attachment.placement, alpha});
    }
}

Rect Skeleton::bounds(const Affine& toSpace) const {
    const std::vector<DrawnPart>& parts = drawnParts();
    if (parts.empty()) return {toSpace.origin.x, toSpace.origin.y, 0, 0};
    float left = INFINITY, bottom = INFINITY, right = -INFINITY, top = -INFINITY;
    for (const DrawnPart& part : parts) {
        const Rect box = (toSpace * part.toSkeleton).bounds(part.attachment->rect);
        left = std::min(left, box.x);
        bottom = std::min(bottom, box.y);
        right = std::max(right, box.right());
        top = std::max(top, box.top());
    }
    return {left, bottom, right - left, top - bottom};
}

}  // namespace engine
