#pragma once

// The steps that scenes script their nodes with: every factory returns an action to run or to nest.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/actions/composite.h"
#include "engine/actions/easing.h"
#include "engine/core/geometry.h"
#include "engine/render/texture.h"

namespace engine {

// Timed steps. Each starts from what the node has when the step is reached and ends exactly on its target.
std::unique_ptr<Action> wait(float seconds);
/// Moves running together on one node add up, and a position set meanwhile is kept.
std::unique_ptr<Action> moveTo(float seconds, Vec2 position);
std::unique_ptr<Action> moveBy(float seconds, Vec2 offset);
std::unique_ptr<Action> jumpBy(float seconds, Vec2 offset, float height, int jumps);
std::unique_ptr<Action> scaleTo(float seconds, float scale);
std::unique_ptr<Action> scaleTo(float seconds, float x, float y);
/// Turns the short way: the start angle is taken modulo 360, and a difference beyond ±180 is brought 360 nearer
/// to zero, once. So turning to -720 from 0 turns by -360.
std::unique_ptr<Action> rotateTo(float seconds, float degrees);
std::unique_ptr<Action> rotateBy(float seconds, float degrees);
std::unique_ptr<Action> fadeTo(float seconds, std::uint8_t opacity);
std::unique_ptr<Action> fadeIn(float seconds);
std::unique_ptr<Action> fadeOut(float seconds);
/// Shows the pictures in turn on a sprite, each for `secondsEach`, giving it each picture's size; the last stays.
std::unique_ptr<Action> animate(const std::vector<std::string>& files, float secondsEach);
std::unique_ptr<Action> animateTextures(std::vector<TexturePtr> frames, float secondsEach);
/// Runs a progress timer's percentage from its present value, or from `from`, to `to`.
std::unique_ptr<Action> progressTo(float seconds, float percentage);
std::unique_ptr<Action> progressFromTo(float seconds, float from, float to);

// Steps without duration.
std::unique_ptr<Action> show();
std::unique_ptr<Action> hide();
std::unique_ptr<Action> place(Vec2 position);
/// The callback may stop its node's actions, start new ones and remove nodes.
std::unique_ptr<Action> call(std::function<void()> callback);
/// Takes the node out of its parent; it stays valid to the end of the frame.
std::unique_ptr<Action> removeSelf();

}  // namespace engine
