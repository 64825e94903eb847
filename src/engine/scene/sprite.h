#pragma once

#include <memory>
#include <string>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

/// Draws `part` of a picture (in the picture's points, y up) stretched over `into`, a rectangle of the node's space;
/// only the inked part of the picture leaves paint.
void drawPicture(Canvas& canvas, const Texture& texture, const Rect& part, const Rect& into, const Affine& toDesign,
                 Color color, Blend blend = Blend::normal);

/// A picture on the stage. Its content size is the picture's size in points, and it is centred on its position.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(TexturePtr texture);
    /// Throws AssetError naming the file when the picture is missing.
    static std::unique_ptr<Sprite> create(const std::string& file);

    const TexturePtr& texture() const { return texture_; }
    /// Another picture at the sprite's present size: its box does not change.
    void setTexture(TexturePtr texture);
    void setTexture(const std::string& file);
    /// Another picture at that picture's own size, as a frame animation shows it.
    void setFrame(TexturePtr texture);
    void setBlend(Blend blend) { blend_ = blend; }
    /// Mirrors the picture inside its box, which stays where it is.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    /// The part of the box that the picture paints, in the parent's space: what the player sees of it, without the
    /// clear margin that the file may leave around its paint.
    Rect drawnBox() const;
    /// Whether the picture paints at `point` of the parent's space, past its faintest edge.
    bool paintsAt(Vec2 point) const;

    void draw(Canvas& canvas, const Affine& toDesign) override;

private:
    TexturePtr texture_;
    Rect part_;
    Blend blend_ = Blend::normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
