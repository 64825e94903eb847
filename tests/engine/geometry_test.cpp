/*
 * Checks the placing transform with its inverse, and the edge rules of rectangles.
 */
#include "engine/core/geometry.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Affine, TurnsClockwiseAndInvertsExactly) {
    const Affine placed = Affine::placing({10, 20}, 90, {2, 2});
    // (1, 0) is scaled to (2, 0), turned to (0, -2) and moved to (10, 18).
    const Vec2 turned = placed({1, 0});
    EXPECT_NEAR(turned.x, 10, 1e-5);
    EXPECT_NEAR(turned.y, 18, 1e-5);  // Clockwise with y up: +x goes to -y.
    const Vec2 back = placed.inverse().value()(turned);
    EXPECT_NEAR(back.x, 1, 1e-5);
    EXPECT_NEAR(back.y, 0, 1e-5);
}

TEST(Affine, CollapsedPlaneHasNoInverse) {
    EXPECT_FALSE(Affine::placing({5, 5}, 0, {0, 0}).inverse().has_value());
}

TEST(Rect, EdgesBelongAndEmptyHoldsNothing) {
    const Rect box{0, 0, 10, 10};
    EXPECT_TRUE(box.contains({10, 10}));
    EXPECT_FALSE(box.contains({10.01f, 5}));
    EXPECT_FALSE((Rect{5, 5, 0, 0}).contains({5, 5}));
    EXPECT_FALSE(box.meets(Rect{5, 5, 0, 0}));
    // Sharing the single point (10, 10) is enough to meet, as long as neither rectangle is empty.
    EXPECT_TRUE(box.meets(Rect{10, 10, 3, 3}));
}

}  // namespace
}  // namespace engine
