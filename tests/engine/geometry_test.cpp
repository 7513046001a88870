/*
 * Checks vectors and transforms by points worked out by hand.
 */
#include "engine/base/geometry.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Geometry, NormalisingNothingGivesNothing) {
    EXPECT_EQ(Vec2().normalized(), Vec2());
    EXPECT_EQ(Vec2(0, -5).normalized(), Vec2(0, -1));
}

TEST(Geometry, RotationIsClockwiseAboutThePivotAndCanBeUndone) {
    // (10, 20) is 10 above the pivot; doubled and turned clockwise, it lies 20 to the right of
    // (100, 100).
    const Transform turn = Transform::placing({100, 100}, 90, {2, 2}, {10, 10});
    const Vec2 top = turn.apply(Vec2{10, 20});
    EXPECT_LT(top.distanceTo({120, 100}), 0.001);
    EXPECT_LT(turn.inverse().apply(top).distanceTo({10, 20}), 0.001);
}
