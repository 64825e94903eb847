#pragma once

#include <string>

#include "engine/scene/sprite.h"

namespace engine {

/// A bar that shows part of a picture: `percentage` of it (0 to 100), growing from `midpoint` (0..1 of the
/// picture) along the axes that `barChangeRate` selects (1 grows, 0 stays whole).
class ProgressTimer : public Node {
public:
    explicit ProgressTimer(TexturePtr texture);
    static std::unique_ptr<ProgressTimer> create(const std::string& file);

    float percentage() const { return percentage_; }
    void setPercentage(float percentage);
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    Vec2 midpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate) { rate_ = rate; }
    Vec2 barChangeRate() const { return rate_; }
    /// The shown part, in 0..1 of the picture.
    Rect shownPart() const;

    void draw(Canvas& canvas, const Affine& toDesign) override;

private:
    TexturePtr texture_;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
};

}  // namespace engine
