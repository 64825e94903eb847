#include "bake/cut.h"

namespace bake {

Cut cutToInk(const Image& one, const Image& two) {
    const PixelRect fine = inkOf(two);
    // The 2x ink in 1x pixels, rounded outwards, so that both files cover the same points.
    const PixelRect coarse =
        fine.empty() ? PixelRect{} : PixelRect{fine.x0 / 2, fine.y0 / 2, (fine.x1 + 1) / 2, (fine.y1 + 1) / 2};
    Cut cut;
    cut.ink = inkOf(one).united(coarse);
    if (cut.ink.empty()) return cut;
    cut.one = crop(one, cut.ink);
    cut.two = crop(two, {cut.ink.x0 * 2, cut.ink.y0 * 2, cut.ink.x1 * 2, cut.ink.y1 * 2});
    return cut;
}

}  // namespace bake
