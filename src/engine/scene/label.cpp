/*
 * Splits a text at its newlines, has each line rendered to a picture of its own and draws the
 * pictures stacked from the top down. layOut() does the rendering and measuring, from the
 * constructor and whenever setText() brings a different text; draw() only places the stored
 * results. Both creation and layout go through Director::current(), so a director has to exist
 * before the first label does.
 */
#include "engine/scene/label.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "engine/scene/sprite.h"

namespace engine {

Label::Label(std::string text, const std::string&, float size, Size dimensions, TextAlign align)
    : text_(std::move(text)), size_(size), dimensions_(dimensions), align_(align) {
    setAnchor({0.5f, 0.5f});
    layOut();
}

std::unique_ptr<Label> Label::create(std::string text, const std::string& font, float size, Size dimensions,
                                     TextAlign align) {
    return std::make_unique<Label>(std::move(text), font, size, dimensions, align);
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::layOut() {
    Director& director = Director::current();
    // Text is rendered in pixels and measured in points: at density 2, size 24 is rendered at 48,
    // and an image 100 pixels wide counts as 50 points.
    const float density = static_cast<float>(director.textures().density());
    lines_.clear();
    textSize_ = {};
    lineHeight_ = size_;
    std::size_t from = 0;
    // With `<=`, an empty text still gives one line and "a\n" gives two, the second empty.
    while (from <= text_.size()) {
        const std::size_t to = std::min(text_.find('\n', from), text_.size());
        const std::string line = text_.substr(from, to - from);
        const auto image = line.empty() ? std::nullopt : director.graphics().renderText(line, size_ * density);
        if (image && !image->empty()) {
            const Size points{image->width / density, image->height / density};
            lines_.push_back(
                makeTexture(director.graphics(), *image, {0, line, points, {0, 0, points.width, points.height}}));
            textSize_.width = std::max(textSize_.width, points.width);
            // The tallest line sets the height of all of them, and it is never below the font
            // size.
            lineHeight_ = std::max(lineHeight_, points.height);
        } else {
            lines_.push_back(nullptr);  // An empty line still takes its room.
        }
        from = to + 1;
    }
    textSize_.height = lineHeight_ * static_cast<float>(lines_.size());
    // One positive dimension is enough for the given size to be taken whole: {300, 0} makes a box
    // of height 0.
    setContentSize(dimensions_.width > 0 || dimensions_.height > 0 ? dimensions_ : textSize_);
}

void Label::draw(Canvas& canvas, const Affine& toDesign) {
    const Size box = contentSize();
    const Color tint{color().r, color().g, color().b, opacity()};
    // The block is centred vertically, y up: in a box 100 high, two lines of 30 start at 80 and
    // have their lower edges at 50 and 20.
    float top = box.height - (box.height - textSize_.height) / 2;
    for (const TexturePtr& line : lines_) {
        top -= lineHeight_;
        if (!line) continue;
        const Size size = line->size;
        float left = 0;
        if (align_ == TextAlign::centre) left = (box.width - size.width) / 2;
        if (align_ == TextAlign::right) left = box.width - size.width;
        const float bottom = top + (lineHeight_ - size.height) / 2;
        drawPicture(canvas, *line, {0, 0, size.width, size.height}, {left, bottom, size.width, size.height}, toDesign,
                    tint);
    }
}

}  // namespace engine
