/*
 * Gathers triangles in target pixels and sends them on when the texture or blending changes, or at
 * the end. Draw order is kept, since a change first flushes what came before. Starting on a target
 * does not flush, so end() must close one before the next begin(), or leftover triangles would
 * land in the new one.
 */
#include "engine/render/batch_canvas.h"

#include "engine/render/texture.h"

namespace engine {

void BatchCanvas::begin(TextureId target, Size pixels, Size view) {
    view_ = view;
    // Pixels per design point on each axis: a view 640 wide on 1280 pixels gives 2. An empty view
    // falls back to 1 instead of dividing by zero.
    scale_ = {view.width > 0 ? pixels.width / view.width : 1, view.height > 0 ? pixels.height / view.height : 1};
    graphics_.setTarget(target);
}

void BatchCanvas::end() {
    flush();
}

void BatchCanvas::use(TextureId texture, Blend blend) {
    if (texture == texture_ && blend == blend_) return;
    // Must come before the new values are stored, because flush() draws with the old ones.
    flush();
    texture_ = texture;
    blend_ = blend;
}

void BatchCanvas::flush() {
    if (indices_.empty()) return;
    graphics_.drawTriangles(texture_, vertices_, indices_, blend_);
    vertices_.clear();
    indices_.clear();
}

void BatchCanvas::drawImage(const Texture& texture, const Rect& source, const Rect& local, const Affine& toDesign,
                            Color color, Blend blend) {
    if (color.a == 0) return;
    use(texture.id, blend);
    const int first = static_cast<int>(vertices_.size());
    const auto corners = local.corners();
    const float u0 = source.x;
    const float u1 = source.right();
    const float vTop = source.y;
    // The larger y is the lower edge here, because v runs down.
    const float vBottom = source.top();
    const Vec2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    for (int i = 0; i < 4; ++i) vertices_.push_back({toPixels(toDesign(corners[i])), uvs[i], color});
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
}

void BatchCanvas::drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                                Blend blend) {
    use(texture, blend);
    const int first = static_cast<int>(vertices_.size());
    for (const Vertex& vertex : vertices) vertices_.push_back({toPixels(vertex.position), vertex.uv, vertex.color});
    // Indices count from the caller's first vertex: with 8 already gathered, 2 becomes 10.
    for (const int index : indices) indices_.push_back(first + index);
}

}  // namespace engine
