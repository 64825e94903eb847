/*
 * Fills a page row by row from the tallest rectangle down and returns the places in the caller's
 * order, although they are visited in sorted order.
 */
#include "bake/atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bake {

Packing pack(const std::vector<std::pair<int, int>>& sizes, int gap) {
    Packing packing;
    packing.places.resize(sizes.size());
    if (sizes.empty()) return packing;
    long area = 0;
    int widest = 0;
    for (const auto& [w, h] : sizes) {
        area += static_cast<long>(w + gap) * (h + gap);
        widest = std::max(widest, w);
    }
    // Rows about as wide as a square page would be.
    const int rowWidth =
        std::max(widest + 2 * gap, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area)) * 1.1)));

    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a].second > sizes[b].second; });

    int x = gap, y = gap, rowHeight = 0;
    for (const std::size_t i : order) {
        const auto [w, h] = sizes[i];
        // Two sizes of 10 by 10 with gap 2 give a row width of 19. After the first, x is 14 and 14
        // + 10 + 2 = 26 is too wide, so the second lands at (2, 14) on a page 14 by 26.
        if (x + w + gap > rowWidth && x > gap) {
            y += rowHeight + gap;
            x = gap;
            rowHeight = 0;
        }
        packing.places[i] = {x, y};
        x += w + gap;
        rowHeight = std::max(rowHeight, h);
        packing.width = std::max(packing.width, x);
    }
    packing.height = y + rowHeight + gap;
    return packing;
}

}  // namespace bake
