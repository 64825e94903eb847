#pragma once

// Actions made of actions: in turn, at once, and in loops.

#include <memory>
#include <vector>

#include "engine/actions/action.h"

namespace engine {

using Actions = std::vector<std::unique_ptr<Action>>;

/// One step after the other. Steps without duration run once a pass, in order, in the frame in which the step
/// before them ends. A stopped sequence runs nothing more.
std::unique_ptr<Action> sequence(Actions steps);
/// All at once; it lasts as long as the longest.
std::unique_ptr<Action> together(Actions steps);
/// `times` passes in all, up to 2^32 - 1. A loop without duration makes one pass a frame.
std::unique_ptr<Action> repeat(std::unique_ptr<Action> action, unsigned times);
/// The most passes a repeat makes: a loop without end that can still stand among other steps, where repeatForever
/// cannot.
constexpr unsigned kRepeatWithoutEnd = 4294967295u;
/// Passes without end, one a frame at most when it has no duration. It runs directly on a node.
std::unique_ptr<Action> repeatForever(std::unique_ptr<Action> action);

namespace detail {
template <class... Steps>
Actions collect(Steps&&... steps) {
    Actions all;
    all.reserve(sizeof...(steps));
    (all.push_back(std::forward<Steps>(steps)), ...);
    return all;
}
}  // namespace detail

template <class First, class... Rest>
std::unique_ptr<Action> sequence(std::unique_ptr<First> first, Rest&&... rest) {
    return sequence(detail::collect(std::unique_ptr<Action>(std::move(first)), std::forward<Rest>(rest)...));
}

template <class First, class... Rest>
std::unique_ptr<Action> together(std::unique_ptr<First> first, Rest&&... rest) {
    return together(detail::collect(std::unique_ptr<Action>(std::move(first)), std::forward<Rest>(rest)...));
}

}  // namespace engine
