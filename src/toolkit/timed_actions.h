#pragma once

// Sounds and skeleton animations as steps of an action sequence, and the length of an animation to wait for.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/actions/action.h"

namespace engine {
class SkeletonNode;
}

/// The track that every character's moves play on.
constexpr int kCharacterTrack = 1;

/// A sound effect as a timed step: it plays when the sequence reaches it and is stopped when its time is over or
/// its node's actions are stopped, so the one duration is both how long it may sound and how long the sequence waits.
class FxSoundAction : public engine::Action {
public:
    /// A non-zero `loop` repeats the effect until the step stops.
    static std::unique_ptr<FxSoundAction> create(std::string file, float seconds, int loop);
    FxSoundAction(std::string file, float seconds, int loop);

    const std::string& getFileName() const { return file_; }
    /// 0 until the step has started.
    std::uint32_t getID() const { return effectId_; }

protected:
    void start() override;
    void stop() override;

private:
    std::string file_;
    std::uint32_t effectId_ = 0;
    int loop_;
};

/// An instant step that puts the character in its setup pose and sets the animation on track 1.
class FxSetAnimation : public engine::Action {
public:
    /// The character must outlive the step; `name` is a constant text.
    static std::unique_ptr<FxSetAnimation> create(engine::SkeletonNode* skeleton, const char* name, bool loop);
    FxSetAnimation(engine::SkeletonNode* skeleton, const char* name, bool loop);
    void update(float progress) override;

private:
    engine::SkeletonNode* skeleton_;
    const char* name_;
    bool loop_;
};

/// An instant step that queues the animation on track 1, to start when the current one ends.
class FxAddAnimation : public engine::Action {
public:
    static std::unique_ptr<FxAddAnimation> create(engine::SkeletonNode* skeleton, const char* name, bool loop);
    FxAddAnimation(engine::SkeletonNode* skeleton, const char* name, bool loop);
    void update(float progress) override;

private:
    engine::SkeletonNode* skeleton_;
    const char* name_;
    bool loop_;
};

/// An instant step that sets the local z-order of the node that runs it.
class FxZorderLocal : public engine::Action {
public:
    static std::unique_ptr<FxZorderLocal> create(const unsigned& z);
    explicit FxZorderLocal(unsigned z) : z_(z) {}

protected:
    void start() override;

private:
    unsigned z_;
};

/// The length in seconds of the first animation of that exact name (case and blanks count), 0 when there is none.
float GetAnimationDuration(const engine::SkeletonNode* skeleton, const char* name);
