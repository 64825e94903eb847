#pragma once

#include "engine/scene/node.h"

namespace engine {

/// The root of what the director shows: window-sized, 1024 x 768 design points.
class Scene : public Node {
public:
    Scene();

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    /// True once the scene has fully entered: directly, or at the end of the transition that brought it.
    bool hasFinishedEntering() const { return finishedEntering_; }

private:
    bool finishedEntering_ = false;
};

/// A window-sized node that scales and turns about the window's centre; its children count from its lower left
/// corner. At x scale 0.8 a child at x shows at 512 + 0.8 (x - 512).
class Layer : public Node {
public:
    Layer();
};

}  // namespace engine
