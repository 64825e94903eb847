#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

enum class TextAlign { left, centre, right };

/// Text in the game's font. A font name is accepted for the scenes' sake and otherwise ignored. Lines are split at
/// "\n". Without fixed dimensions the content size fits the text; with them the text is aligned inside.
class Label : public Node {
public:
    Label(std::string text, const std::string& font, float size, Size dimensions = {},
          TextAlign align = TextAlign::centre);
    static std::unique_ptr<Label> create(std::string text, const std::string& font, float size, Size dimensions = {},
                                         TextAlign align = TextAlign::centre);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    float fontSize() const { return size_; }

    void draw(Canvas& canvas, const Affine& toDesign) override;

private:
    void layOut();

    std::string text_;
    float size_;
    Size dimensions_;
    TextAlign align_;
    std::vector<TexturePtr> lines_;
    Size textSize_;
    float lineHeight_ = 0;
};

}  // namespace engine
