#include "levels/level4/shelf_designs.h"

#include <algorithm>

namespace {

using engine::Vec2;

// The upper and lower empty place of each design as it stands at each place: [place][design][0 upper, 1 lower].
// The third design's lower place sits a little higher at the right-hand place.
constexpr Vec2 kEmptyPlaces[4][4][2] = {
    {},
    {{}, {{129, 608}, {132, 359}}, {{250, 614}, {255, 490}}, {{125, 493}, {252, 365}}},
    {{}, {{460, 608}, {464, 359}}, {{592, 614}, {593, 490}}, {{462, 493}, {592, 365}}},
    {{}, {{801, 608}, {805, 359}}, {{928, 614}, {919, 490}}, {{792, 493}, {916, 359}}},
};

}  // namespace

ShelfDesigns ShelfDesigns::arrange(const std::function<unsigned()>& draw) {
    ShelfDesigns shelves;
    int placed = 0;
    while (placed < kPlaces) {
        const int design = static_cast<int>(draw() % kPlaces) + 1;
        const auto first = shelves.designs_.begin() + 1;
        if (std::find(first, shelves.designs_.end(), design) != shelves.designs_.end()) continue;
        shelves.designs_[static_cast<std::size_t>(++placed)] = design;
    }
    return shelves;
}

Vec2 ShelfDesigns::spot(int spot) const {
    const int place = placeOf(spot);
    return kEmptyPlaces[place][design(place)][(spot + 1) % 2];
}
