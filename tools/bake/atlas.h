#pragma once

#include <vector>

namespace bake {

struct Placement {
    int x = 0, y = 0;
};

struct Packing {
    int width = 0, height = 0;
    std::vector<Placement> places;  // one for each size, in the order given
};

/// Packs rectangles into one page in rows, tallest first, with `gap` clear pixels between them and at the edges.
/// Sizes are pixel widths and heights.
Packing pack(const std::vector<std::pair<int, int>>& sizes, int gap);

}  // namespace bake
