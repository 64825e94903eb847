#pragma once

// The game's scene change: a round hole closes over the outgoing scene, the scenes swap behind it, and it opens on
// the incoming one.

#include <memory>

#include "engine/scene/transition.h"

class TransitionRoundFade : public engine::Transition {
public:
    static constexpr const char* kPicture = "FxTransitionRoundFade.png";
    static constexpr float kOpenScale = 17.0f;
    static constexpr float kClosedScale = 1.0f;
    static constexpr int kPictureZ = 2;
    static constexpr int kPictureTag = static_cast<int>(0xFADEFADEu);

    static std::unique_ptr<TransitionRoundFade> create(float seconds, std::unique_ptr<engine::Scene> incoming);

    using Transition::Transition;

    void onEnter() override;
    /// Input comes back on with the end of every iris, whatever the incoming scene's builder switched off.
    void onExit() override;
};
