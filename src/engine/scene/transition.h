#pragma once

#include <memory>

#include "engine/scene/scene.h"

namespace engine {

/// A scene that shows the change from the running scene to the next. Both scenes tick meanwhile, and no input is
/// delivered. A game transition derives from it, animates its own children and calls finish(); on the next frame
/// the director runs the incoming scene, which gets onEnterTransitionDidFinish().
class Transition : public Scene {
public:
    Transition(float seconds, std::unique_ptr<Scene> incoming);
    ~Transition() override;

    float duration() const { return duration_; }
    Scene* incoming() const { return incoming_.get(); }
    Scene* outgoing() const { return outgoing_.get(); }

    /// Enters the incoming scene; a derived transition calls it first.
    void onEnter() override;
    void onExit() override;
    void draw(Canvas& canvas, const Affine& toDesign) override;

    /// Hides the outgoing scene and shows the incoming one.
    void swapScenes();
    /// Puts both scenes back in place, upright and at scale 1, and hands over on the next frame.
    void finish();
    bool isFinished() const { return finished_; }

    // The director's side.
    void setOutgoing(std::unique_ptr<Scene> scene) { outgoing_ = std::move(scene); }
    std::unique_ptr<Scene> takeOutgoing() { return std::move(outgoing_); }
    std::unique_ptr<Scene> takeIncoming() { return std::move(incoming_); }

private:
    float duration_;
    std::unique_ptr<Scene> incoming_;
    std::unique_ptr<Scene> outgoing_;
    bool finished_ = false;
};

}  // namespace engine
