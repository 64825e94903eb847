#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

/// A handle to a texture that lives in the graphics device. 0 is no texture: drawing with it fills plain colour.
using TextureId = std::uint32_t;

/// Pixels in memory, top row first, four bytes a pixel (RGBA, straight alpha).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
};

/// One corner of a triangle: a position in the current target's pixels (y down, as on screen), the point of the
/// texture it shows (0..1, v down) and a colour that multiplies the texture.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

enum class Blend { normal, additive };

/// What the engine asks of the graphics device. The platform implements it; tests use one that draws nothing.
class Graphics {
public:
    virtual ~Graphics() = default;

    /// Pixels of the window's drawable area (more than its size in screen units on a dense screen).
    virtual Size drawableSize() const = 0;

    /// Reads a PNG file. Nothing when it is missing or not a PNG. Called from several threads at once, so it keeps
    /// no state of its own.
    virtual std::optional<Image> readPng(const std::string& path) = 0;
    /// Writes `image` as a PNG, with or without its alpha channel. False when the file could not be written whole;
    /// a reader of `path` never finds half a file. Called from a thread of its own, also while the game's thread
    /// writes the same path, so it keeps no state of its own.
    virtual bool writePng(const Image& image, const std::string& path, bool withAlpha) = 0;
    /// `text` in UTF-8, one line, drawn in white in the game's font at `pixelHeight`; nothing if the font is missing.
    virtual std::optional<Image> renderText(const std::string& text, float pixelHeight) = 0;

    virtual TextureId createTexture(const Image& image) = 0;
    /// A texture that can be drawn into, cleared to transparent.
    virtual TextureId createTarget(int width, int height) = 0;
    virtual void destroyTexture(TextureId texture) = 0;

    /// Where the following draws go: a target made by createTarget(), or 0 for the window.
    virtual void setTarget(TextureId target) = 0;
    virtual void clear(Color color) = 0;
    /// Triangles, three indices each, over `vertices`. Texture 0 draws the vertex colours alone.
    virtual void drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                               Blend blend) = 0;
    /// The pixels of a target, upright.
    virtual Image readTarget(TextureId target) = 0;
    /// `rows` rows of a target's pixels from `firstRow` down (0 is the top), to be read a part at a time.
    virtual Image readRows(TextureId target, int firstRow, int rows) = 0;
    /// Shows the finished frame in the window.
    virtual void present() = 0;
};

}  // namespace engine
