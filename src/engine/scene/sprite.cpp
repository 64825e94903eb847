/*
 * Maps part of a picture onto a node's box through three spaces: the picture's points, the node's
 * space, and fractions of the inked rectangle. Drawing cuts the part down to the ink first. The
 * painted box and the hit test repeat the same stretch and mirroring, so a change to one has to be
 * made in the others too.
 */
#include "engine/scene/sprite.h"

#include <algorithm>

#include "engine/scene/director.h"

namespace engine {

void drawPicture(Canvas& canvas, const Texture& texture, const Rect& part, const Rect& into, const Affine& toDesign,
                 Color color, Blend blend) {
    const Rect& ink = texture.ink;
    const float left = std::max(part.x, ink.x);
    const float bottom = std::max(part.y, ink.y);
    const float right = std::min(part.right(), ink.right());
    const float top = std::min(part.top(), ink.top());
    // Leaving here also keeps the divisions below from meeting a part or ink of no size.
    if (right <= left || top <= bottom || part.empty() || ink.empty()) return;
    const float toX = into.width / part.width;
    const float toY = into.height / part.height;
    // The target shrinks with the clipped part: a part 100 wide with ink from 20 to 60, drawn into
    // 200, scales by 2 and fills 40 to 120.
    const Rect local{into.x + (left - part.x) * toX, into.y + (bottom - part.y) * toY, (right - left) * toX,
                     (top - bottom) * toY};
    // Points run up but the source runs down, so its y is measured from the top of the ink: ink
    // top 100 and height 100 with a part that ends at 80 gives 0.2.
    const Rect source{(left - ink.x) / ink.width, (ink.top() - top) / ink.height, (right - left) / ink.width,
                      (top - bottom) / ink.height};
    canvas.drawImage(texture, source, local, toDesign, color, blend);
}

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Sprite::Sprite(TexturePtr texture) : Sprite() {
    setFrame(std::move(texture));
}

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
    return std::make_unique<Sprite>(Director::current().textures().load(file));
}

void Sprite::setTexture(TexturePtr texture) {
    texture_ = std::move(texture);
    part_ = texture_ ? Rect{0, 0, texture_->size.width, texture_->size.height} : Rect{};
}

void Sprite::setTexture(const std::string& file) {
    setTexture(Director::current().textures().load(file));
}

void Sprite::setFrame(TexturePtr texture) {
    setTexture(std::move(texture));
    // Comes after setTexture, which sets `part_`; a null texture gives an empty part and so a
    // content size of zero.
    setContentSize(part_.size());
}

Rect Sprite::drawnBox() const {
    const Rect box = boundingBox();
    if (!texture_ || box.empty() || part_.empty()) return box;
    const Rect& ink = texture_->ink;
    const float left = std::max(part_.x, ink.x);
    const float bottom = std::max(part_.y, ink.y);
    const float right = std::min(part_.right(), ink.right());
    const float top = std::min(part_.top(), ink.top());
    // The part holds no paint, so the answer is a point at the box's centre and not a rectangle of
    // negative size.
    if (right <= left || top <= bottom) return {box.centre().x, box.centre().y, 0, 0};
    const Size size = contentSize();
    const float toX = size.width / part_.width;
    const float toY = size.height / part_.height;
    Rect painted{(left - part_.x) * toX, (bottom - part_.y) * toY, (right - left) * toX, (top - bottom) * toY};
    // In a box 100 wide, paint from 10 to 30 lands at 70 to 90 once mirrored.
    if (flippedX_) painted.x = size.width - painted.right();
    if (flippedY_) painted.y = size.height - painted.top();
    return toParent().bounds(painted);
}

bool Sprite::paintsAt(Vec2 point) const {
    if (!texture_ || part_.empty() || !drawnBox().contains(point)) return false;
    // The box test above is only a first sieve, as the bounds of a turned sprite also take in its
    // empty corners. The exact test brings the point back into the sprite's own space, which fails
    // when the transform has no inverse.
    const auto toLocal = toParent().inverse();
    if (!toLocal) return false;
    Vec2 local = (*toLocal)(point);
    const Size size = contentSize();
    // Undoes the mirror before the point is looked up in the unmirrored picture.
    if (flippedX_) local.x = size.width - local.x;
    if (flippedY_) local.y = size.height - local.y;
    return texture_->paintsAt(
        {part_.x + local.x * part_.width / size.width, part_.y + local.y * part_.height / size.height});
}

void Sprite::draw(Canvas& canvas, const Affine& toDesign) {
    if (!texture_) return;
    const Color tint{color().r, color().g, color().b, opacity()};
    const Size size = contentSize();
    // A flipped axis sends x to width - x, so the box stays in place. The mirror is applied before
    // `toDesign`, in the node's own space.
    const Affine mirror{{flippedX_ ? -1.0f : 1.0f, 0},
                        {0, flippedY_ ? -1.0f : 1.0f},
                        {flippedX_ ? size.width : 0, flippedY_ ? size.height : 0}};
    drawPicture(canvas, *texture_, part_, {0, 0, size.width, size.height}, toDesign * mirror, tint, blend_);
}

}  // namespace engine
