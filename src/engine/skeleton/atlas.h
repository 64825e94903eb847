#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace engine {

/// NAME.atlas: the page's picture and where each named region lies in it (0..1 of the page, v down).
struct Atlas {
    std::string page;
    std::map<std::string, Rect, std::less<>> regions;

    /// Throws AssetError naming `name` when the text is malformed.
    static Atlas parse(std::string_view text, const std::string& name);
};

}  // namespace engine
