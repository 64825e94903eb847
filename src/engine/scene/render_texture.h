#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

/// A picture that the game draws node trees into, shows like a sprite, reads back and saves.
/// One pixel a point: a window-sized one makes a 1024 x 768 picture.
class RenderTexture : public Node {
public:
    RenderTexture(int width, int height);

    void clear(Color color = {0, 0, 0, 0});
    /// Draws `node` and its visible children as they show on the screen, over what is there.
    void render(Node& node);
    /// The pixels, top row first.
    Image image();
    /// Writes a PNG without alpha; false when the file could not be written whole.
    bool saveToFile(const std::string& path);

    void draw(Canvas& canvas, const Affine& toDesign) override;

private:
    TexturePtr target_;
};

}  // namespace engine
