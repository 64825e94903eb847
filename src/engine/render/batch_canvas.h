#pragma once

#include <vector>

#include "engine/render/canvas.h"

namespace engine {

/// The canvas of the tree walk: it gathers triangles while the texture and blending stay the same and hands them to
/// the graphics device in one call.
class BatchCanvas : public Canvas {
public:
    explicit BatchCanvas(Graphics& graphics) : graphics_(graphics) {}

    /// Draws into `target` (0: the window) of `pixels`, onto which the design rectangle 0..view is stretched.
    void begin(TextureId target, Size pixels, Size view = kDesignSize);
    /// Hands over what is still gathered.
    void end();

    void drawImage(const Texture& texture, const Rect& source, const Rect& local, const Affine& toDesign, Color color,
                   Blend blend = Blend::normal) override;
    void drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       Blend blend = Blend::normal) override;

private:
    Vec2 toPixels(Vec2 design) const { return {design.x * scale_.x, (view_.height - design.y) * scale_.y}; }
    void use(TextureId texture, Blend blend);
    void flush();

    Graphics& graphics_;
    Size view_ = kDesignSize;
    Vec2 scale_{1, 1};
    TextureId texture_ = 0;
    Blend blend_ = Blend::normal;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
