#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/graphics.h"

namespace engine {

/// A picture in the graphics device. Its size is in design points, whatever the density of its pixels; the file may
/// cover only `ink`, the part of the picture that has paint (left, bottom, width, height in points, y up).
struct Texture {
    /// The side of the squares of pixels that `paint` tells apart.
    static constexpr int kPaintCell = 2;

    TextureId id = 0;
    std::string file;
    Size size;
    Rect ink;
    int pixelWidth = 0;
    int pixelHeight = 0;
    /// Which squares of the file's pixels are mostly paint that shows, row by row from the top; empty when the
    /// pixels were not read.
    std::vector<bool> paint;

    /// Whether the picture paints at `point` (in its points, y up); true wherever nobody looked at its pixels.
    bool paintsAt(Vec2 point) const;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
