#pragma once

// The bakery's scenes on a director that draws nothing, with a finger that taps what it is told to.

#include <algorithm>

#include "checkout/checkout_stage.h"
#include "engine/scene/sprite.h"
#include "globals/layout.h"

namespace bakery_testing {

class BakeryStage : public checkout_testing::CheckoutStage {
protected:
    BakeryStage() {
        I5_Width = 110;
        isIphone5 = true;
    }

    void tap(engine::Vec2 inLayer) {
        press(inLayer);
        lift(inLayer);
    }
    /// Taps the middle of a picture that lies on the scene's layer.
    void tap(const engine::Sprite* picture) {
        ASSERT_NE(picture, nullptr);
        tap(picture->boundingBox().centre());
    }
    /// Input as the iris leaves it when it hands over: on.
    void irisEnds() { director_->events().setEnabled(true); }
    /// Whether the picture keeps changing size over the next 0.7 s, as a pulse does.
    bool pulses(const engine::Sprite* picture) {
        float least = picture->scale(), most = least;
        for (int i = 0; i < 42; ++i) {
            frames(1);
            least = std::min(least, picture->scale());
            most = std::max(most, picture->scale());
        }
        return most - least > 0.05f;
    }
    int heard(const std::string& file) const {
        return static_cast<int>(std::count(device_.played.begin(), device_.played.end(), file));
    }
};

}  // namespace bakery_testing
