#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/render/graphics.h"

namespace engine {

/// A picture in the graphics device. Its size is in design points, whatever the density of its pixels; the file may
/// cover only `ink`, the part of the picture that has paint (left, bottom, width, height in points, y up).
struct Texture {
    TextureId id = 0;
    std::string file;
    Size size;
    Rect ink;
    int pixelWidth = 0;
    int pixelHeight = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
