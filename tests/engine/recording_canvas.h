/*
 * Stands in for a real canvas in tests and stores draw calls for later inspection. Images pile up
 * in call order, while each triangle call overwrites the last one and raises a counter.
 */
#pragma once

#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace engine {

/// A canvas that keeps what it is asked to draw.
class RecordingCanvas : public Canvas {
public:
    struct Image {
        Rect source;
        Rect local;
        Affine toDesign;
        Color color;
    };

    // The texture and the blend mode are not kept, so tests tell images apart by their source
    // rectangle.
    void drawImage(const Texture&, const Rect& source, const Rect& local, const Affine& toDesign, Color color,
                   Blend) override {
        images.push_back({source, local, toDesign, color});
    }
    void drawTriangles(TextureId texture, std::span<const Vertex> drawn, std::span<const int> corners,
                       Blend blend) override {
        lastTexture = texture;
        lastBlend = blend;
        // A span does not own its elements, so they are copied to outlive the call.
        vertices.assign(drawn.begin(), drawn.end());
        indices.assign(corners.begin(), corners.end());
        ++triangleCalls;
    }

    std::vector<Image> images;
    int triangleCalls = 0;
    TextureId lastTexture = 0;
    Blend lastBlend = Blend::normal;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine
