// The shelf units' random order and the spots that follow from it.

#include "levels/level4/shelf_designs.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using engine::Vec2;

// Feeds arrange a fixed list of draws. If it asks for more than the list holds, at() throws and
// the test fails instead of reading past the end.
ShelfDesigns arrangeFrom(std::vector<unsigned> draws) {
    std::size_t next = 0;
    return ShelfDesigns::arrange([&] { return draws.at(next++); });
}

TEST(ShelfDesigns, RepeatedDrawsAreSkippedUntilEachPlaceHasItsOwnDesign) {
    struct Case {
        std::vector<unsigned> draws;
        int designs[3];
    };
    // A draw stands for design draw % 3 + 1. In the last case 4 gives design 2; 7, 1 and 10 give 2
    // again and are skipped; then 0 gives 1 and 2 gives 3.
    const Case cases[] = {
        {{0, 1, 2}, {1, 2, 3}},
        {{5, 5, 2, 8, 3, 4}, {3, 1, 2}},  // 5, 2 and 8 all stand for design 3.
        {{4, 7, 1, 10, 0, 2}, {2, 1, 3}},
    };
    for (const Case& c : cases) {
        const ShelfDesigns shelves = arrangeFrom(c.draws);
        for (int place = 1; place <= 3; ++place) EXPECT_EQ(shelves.design(place), c.designs[place - 1]);
    }
}

TEST(ShelfDesigns, EveryOrderComesOut) {
    std::set<std::vector<int>> seen;
    unsigned state = 12345;
    for (int start = 0; start < 200; ++start) {
        // The state runs on from one arrangement to the next, so the 200 rounds differ. The shift
        // drops the low bits, which repeat after short periods in this kind of generator.
        const ShelfDesigns shelves =
            ShelfDesigns::arrange([&] { return (state = state * 1103515245u + 12345u) >> 16; });
        seen.insert({shelves.design(1), shelves.design(2), shelves.design(3)});
    }
    // Three designs can be ordered in 3 * 2 * 1 = 6 ways.
    EXPECT_EQ(seen.size(), 6u);
}

TEST(ShelfDesigns, TheSpotsAreTheEmptyPlacesOfTheDesignStandingThere) {
    const ShelfDesigns shelves = arrangeFrom({2, 0, 1});  // Designs 3, 1, 2.
    // Spots count from 1, so the first entry only fills index 0.
    const Vec2 expected[] = {{}, {125, 493}, {252, 365}, {460, 608}, {464, 359}, {928, 614}, {919, 490}};
    for (int spot = 1; spot <= 6; ++spot) {
        EXPECT_EQ(shelves.spot(spot).x, expected[spot].x) << spot;
        EXPECT_EQ(shelves.spot(spot).y, expected[spot].y) << spot;
    }
    // The third design's lower place stands a little higher at the right-hand place.
    EXPECT_EQ(arrangeFrom({0, 1, 2}).spot(6).y, 359);
}

TEST(ShelfDesigns, BoxesAndSpotsPairUpByPlace) {
    const int places[] = {0, 1, 1, 2, 2, 3, 3};
    const int partners[] = {0, 2, 1, 4, 3, 6, 5};
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(ShelfDesigns::placeOf(n), places[n]);
        EXPECT_EQ(ShelfDesigns::partnerOf(n), partners[n]);
    }
}

}  // namespace
