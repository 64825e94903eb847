#pragma once

#include <string>

#include "engine/render/graphics.h"

namespace engine {

/// A graphics device that keeps no pixels: for tests and for playing without a window. It reads the sizes of PNG
/// files (their images have sizes but no pixels), measures text roughly and counts what is drawn.
class NullGraphics : public Graphics {
public:
    explicit NullGraphics(Size drawable = {1024, 768}) : drawable_(drawable) {}

    Size drawableSize() const override { return drawable_; }
    void setDrawableSize(Size size) { drawable_ = size; }

    std::optional<Image> readPng(const std::string& path) override;
    bool writePng(const Image& image, const std::string& path, bool withAlpha) override;
    std::optional<Image> renderText(const std::string& text, float pixelHeight) override;

    TextureId createTexture(const Image& image) override;
    TextureId createTarget(int width, int height) override;
    void destroyTexture(TextureId texture) override;

    void setTarget(TextureId target) override { target_ = target; }
    void clear(Color) override {}
    void drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       Blend blend) override;
    Image readTarget(TextureId target) override;
    Image readRows(TextureId target, int firstRow, int rows) override;
    void present() override { ++frames; }

    // What happened, for the tests.
    int texturesAlive = 0;
    int drawCalls = 0;
    int triangles = 0;
    int frames = 0;
    TextureId lastTexture = 0;
    std::vector<Vertex> lastVertices;
    std::string lastWrittenPath;
    Size lastWrittenSize;
    bool lastWrittenWithAlpha = true;
    bool writesSucceed = true;

private:
    Size drawable_;
    TextureId target_ = 0;
    TextureId nextId_ = 1;
    std::vector<std::pair<TextureId, Size>> targets_;
};

}  // namespace engine
