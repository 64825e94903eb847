/*
 * Turns a percentage into the fraction of the picture to show, then draws that fraction at the
 * matching place in the node's box, so the picture is uncovered and not squeezed. The part is
 * worked out afresh at each draw, so the setters only store values.
 */
#include "engine/scene/progress_timer.h"

#include <algorithm>

#include "engine/scene/director.h"

namespace engine {
namespace {

// The shown span on one axis: `fraction` of it around `middle`, slid back inside 0..1 where it sticks out.
std::pair<float, float> span(float middle, float fraction) {
    float low = middle - fraction / 2;
    float high = middle + fraction / 2;
    // A middle near an edge makes the span grow from that edge: middle 0 with fraction 0.5 gives
    // -0.25..0.25, which slides to 0..0.5.
    if (low < 0) {
        high -= low;
        low = 0;
    }
    if (high > 1) {
        low -= high - 1;
        high = 1;
    }
    return {std::max(low, 0.0f), high};
}

}  // namespace

ProgressTimer::ProgressTimer(TexturePtr texture) : texture_(std::move(texture)) {
    setAnchor({0.5f, 0.5f});
    if (texture_) setContentSize(texture_->size);
}

std::unique_ptr<ProgressTimer> ProgressTimer::create(const std::string& file) {
    return std::make_unique<ProgressTimer>(Director::current().textures().load(file));
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

Rect ProgressTimer::shownPart() const {
    const float shown = percentage_ / 100;
    // Rate 1 shows just `shown`, rate 0 the whole axis; rate 0.5 at 40 percent shows 1 - 0.5 + 0.4
    // * 0.5 = 0.7 of it.
    const auto [left, right] = span(midpoint_.x, 1 - rate_.x + shown * rate_.x);
    const auto [bottom, top] = span(midpoint_.y, 1 - rate_.y + shown * rate_.y);
    return {left, bottom, right - left, top - bottom};
}

void ProgressTimer::draw(Canvas& canvas, const Affine& toDesign) {
    if (!texture_) return;
    const Rect part = shownPart();
    const Size size = contentSize();
    const Rect into{part.x * size.width, part.y * size.height, part.width * size.width, part.height * size.height};
    const Size picture = texture_->size;
    // The same fractions cut the source and the target, so the scale of the picture does not
    // change as the bar moves.
    const Rect source{part.x * picture.width, part.y * picture.height, part.width * picture.width,
                      part.height * picture.height};
    drawPicture(canvas, *texture_, source, into, toDesign, {color().r, color().g, color().b, opacity()});
}

}  // namespace engine
