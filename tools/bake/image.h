#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

/// A pixel rectangle, x and y down, from (x0, y0) included to (x1, y1) excluded.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect united(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// Straight (not premultiplied) RGBA pixels, rows top down.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
    std::uint8_t* at(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

/// The smallest rectangle that holds every pixel with some alpha; empty when the image is clear.
PixelRect inkOf(const Image& image);
bool isOpaque(const Image& image);
Image crop(const Image& image, const PixelRect& rect);
/// Copies `part` into `into` with its top left corner at (x, y).
void paste(Image& into, const Image& part, int x, int y);
/// Gives every clear pixel the colour of its nearest inked neighbours, keeping it clear, so that a filtered edge
/// blends towards the picture's own colour and never towards black.
void bleed(Image& image);
/// Writes a PNG that keeps the colour of clear pixels. Throws std::runtime_error when the file cannot be written.
void writePng(const Image& image, const std::filesystem::path& file);
Image readPng(const std::filesystem::path& file);

}  // namespace bake
