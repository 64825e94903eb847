/*
 * Supplies action steps that play a sound, set or queue a skeleton animation, or change a z-order,
 * and looks up how long an animation lasts. The sound step spans its duration between start and
 * stop, while the animation steps do their work in update and ignore the progress passed in.
 */
#include "toolkit/timed_actions.h"

#include <string_view>

#include "engine/audio/audio.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_node.h"

namespace {}  // namespace

std::unique_ptr<FxSoundAction> FxSoundAction::create(std::string file, float seconds, int loop) {
    return std::make_unique<FxSoundAction>(std::move(file), seconds, loop);
}

FxSoundAction::FxSoundAction(std::string file, float seconds, int loop)
    : Action(seconds), file_(std::move(file)), loop_(loop) {}

void FxSoundAction::start() {
    // The id is kept because stop needs it to end this effect and no other.
    effectId_ = engine::Audio::current().playEffect(file_, loop_ != 0);
}

void FxSoundAction::stop() {
    // Every time, whether or not the clip has ended by itself: a stale id does nothing.
    engine::Audio::current().stopEffect(effectId_);
}

std::unique_ptr<FxSetAnimation> FxSetAnimation::create(engine::SkeletonNode* skeleton, const char* name, bool loop) {
    return std::make_unique<FxSetAnimation>(skeleton, name, loop);
}

FxSetAnimation::FxSetAnimation(engine::SkeletonNode* skeleton, const char* name, bool loop)
    : skeleton_(skeleton), name_(name), loop_(loop) {}

void FxSetAnimation::update(float) {
    // The pose is reset first, so that parts the new animation does not move do not keep the
    // previous one's position.
    skeleton_->setToSetupPose();
    skeleton_->setAnimation(kCharacterTrack, name_, loop_);
}

std::unique_ptr<FxAddAnimation> FxAddAnimation::create(engine::SkeletonNode* skeleton, const char* name, bool loop) {
    return std::make_unique<FxAddAnimation>(skeleton, name, loop);
}

FxAddAnimation::FxAddAnimation(engine::SkeletonNode* skeleton, const char* name, bool loop)
    : skeleton_(skeleton), name_(name), loop_(loop) {}

// No pose reset here, since the current animation is still playing.
void FxAddAnimation::update(float) {
    skeleton_->addAnimation(kCharacterTrack, name_, loop_, 0);
}

std::unique_ptr<FxZorderLocal> FxZorderLocal::create(const unsigned& z) {
    return std::make_unique<FxZorderLocal>(z);
}

void FxZorderLocal::start() {
    target()->setLocalZOrder(static_cast<int>(z_));
}

float GetAnimationDuration(const engine::SkeletonNode* skeleton, const char* name) {
    // Makes the comparison go by text and not by pointer; name must not be null.
    const std::string_view wanted(name);
    for (const engine::Animation& animation : skeleton->skeleton().data().animations) {
        if (animation.name == wanted) return animation.duration;
    }
    return 0;
}
