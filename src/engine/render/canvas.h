#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/render/graphics.h"

namespace engine {

struct Texture;

/// What a node draws with while the tree is walked. It batches triangles and maps design points, y up, onto the
/// pixels of the current target.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// The part `source` (0..1 of the texture, v down; x and y are its upper left corner) of `texture`, stretched
    /// over `local`, a rectangle in the space that `toDesign` maps into design points. The colour multiplies the
    /// texture; its alpha is the opacity.
    virtual void drawImage(const Texture& texture, const Rect& source, const Rect& local, const Affine& toDesign,
                           Color color, Blend blend = Blend::normal) = 0;
    /// Free triangles with positions in design points.
    virtual void drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                               Blend blend = Blend::normal) = 0;
};

}  // namespace engine
