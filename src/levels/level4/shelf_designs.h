#pragma once

// The three shelf units of the shop stand in a random order, and each design has its two empty places where the
// boxes go. Places are numbered 1 to 3 from the left; boxes 2m - 1 and 2m belong to place m, and so do spots 2m - 1
// (the upper empty place) and 2m (the lower one).

#include <array>
#include <functional>

#include "engine/core/geometry.h"

class ShelfDesigns {
public:
    static constexpr int kPlaces = 3;
    static constexpr int kSpots = 2 * kPlaces;

    /// Draws the arrangement: each new draw of 1 + `draw() % 3` that is not placed yet takes the next place.
    static ShelfDesigns arrange(const std::function<unsigned()>& draw);

    /// The design 1..3 standing at place 1..3.
    int design(int place) const { return designs_[static_cast<std::size_t>(place)]; }
    /// Where spot 1..6 lies: the empty places of the design that stands at its place.
    engine::Vec2 spot(int spot) const;
    /// The place 1..3 of box or spot 1..6.
    static constexpr int placeOf(int boxOrSpot) { return (boxOrSpot + 1) / 2; }
    /// The other spot of the same place.
    static constexpr int partnerOf(int spot) { return spot % 2 == 1 ? spot + 1 : spot - 1; }

private:
    std::array<int, kPlaces + 1> designs_{};
};
