#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

/// A picture that the game draws node trees into, shows like a sprite, reads back and saves.
class RenderTexture : public Node {
public:
    /// One pixel a point: a window-sized one makes a 1024 x 768 picture.
    RenderTexture(int width, int height);
    /// `width` by `height` pixels, onto which the points 0..`view` are stretched, as the window stretches the design
    /// space onto its pixels.
    RenderTexture(int width, int height, Size view);

    void clear(Color color = {0, 0, 0, 0});
    /// Draws `node` and its visible children as they show on the screen, over what is there.
    void render(Node& node);
    /// The pixels, top row first.
    Image image();
    /// Writes a PNG without alpha; false when the file could not be written whole.
    bool saveToFile(const std::string& path);
    /// What has been drawn, to be shown by a sprite or saved later without reading it back now.
    const TexturePtr& texture() const { return target_; }

    void draw(Canvas& canvas, const Affine& toDesign) override;

private:
    TexturePtr target_;
};

}  // namespace engine
