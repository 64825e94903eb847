/*
 * Keeps an off-screen target of the graphics wrapped as a texture, so that it can be drawn into
 * and then shown like a loaded picture. Clearing and rendering each select the target and go back
 * to target 0 afterwards, or later drawing would land in this picture.
 */
#include "engine/scene/render_texture.h"

#include "engine/render/batch_canvas.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height)
    : RenderTexture(width, height, {static_cast<float>(width), static_cast<float>(height)}) {}

RenderTexture::RenderTexture(int width, int height, Size view) {
    Graphics& graphics = Director::current().graphics();
    const Size size = view;
    auto* texture =
        new Texture{graphics.createTarget(width, height), "", size, {0, 0, size.width, size.height}, width, height};
    // The pointer can be held after this node is gone, so the deleter captures the graphics and
    // not `this`. The graphics must outlive the last holder.
    target_ = TexturePtr(texture, [&graphics](const Texture* gone) {
        graphics.destroyTexture(gone->id);
        delete gone;
    });
    setContentSize(size);
    setAnchor({0.5f, 0.5f});
}

void RenderTexture::clear(Color color) {
    Graphics& graphics = Director::current().graphics();
    graphics.setTarget(target_->id);
    graphics.clear(color);
    graphics.setTarget(0);
}

void RenderTexture::render(Node& node) {
    Graphics& graphics = Director::current().graphics();
    BatchCanvas canvas(graphics);
    // Pixels and points are given apart: 512 pixels for a view of 1024 points puts two points on
    // each pixel.
    canvas.begin(target_->id, {static_cast<float>(target_->pixelWidth), static_cast<float>(target_->pixelHeight)},
                 target_->size);
    // The parent's transform places the node as in its own tree; a node without a parent starts
    // from the identity.
    node.visit(canvas, node.parent() ? node.parent()->toWorld() : Affine{});
    canvas.end();
    graphics.setTarget(0);
}

Image RenderTexture::image() {
    return Director::current().graphics().readTarget(target_->id);
}

bool RenderTexture::saveToFile(const std::string& path) {
    const Image pixels = image();
    if (pixels.empty()) return false;
    return Director::current().graphics().writePng(pixels, path, false);
}

void RenderTexture::draw(Canvas& canvas, const Affine& toDesign) {
    const Size size = target_->size;
    drawPicture(canvas, *target_, {0, 0, size.width, size.height}, {0, 0, contentSize().width, contentSize().height},
                toDesign, {color().r, color().g, color().b, opacity()});
}

}  // namespace engine
