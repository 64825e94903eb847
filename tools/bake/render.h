#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "bake/image.h"

namespace bake {

/// Rectangle in a document's user units, y down.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// One parsed SVG document, ready to render at any size. A handle belongs to the thread that made it.
class SvgRender {
public:
    /// Throws std::runtime_error with librsvg's message when the text is not a document it can read. Files that it
    /// names (an image, a style sheet) are found beside `base`.
    SvgRender(const std::string& svg, const std::filesystem::path& base);
    ~SvgRender();
    SvgRender(const SvgRender&) = delete;
    SvgRender& operator=(const SvgRender&) = delete;

    /// The whole document fitted onto width x height pixels.
    Image render(int width, int height) const;
    /// Where the element with this id draws, in the user units of a document rendered onto width x height pixels
    /// whose viewBox maps one unit to one pixel; nothing when it draws nothing.
    std::optional<Box> inkOfElement(const std::string& id, int width, int height) const;

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

}  // namespace bake
