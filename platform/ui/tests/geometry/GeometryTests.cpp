/*
 * Unit tests that pin down the geometry types' conventions: Rect containment and set operations,
 * the order in which Transform composes, inversion and rect mapping, and Path's rounded rectangles
 * and arcs. Each test builds its values directly and checks them against hand-worked numbers, so
 * no state is shared between tests.
 */
#include <gtest/gtest.h>

#include "testsupport/GeometryPrinting.h"
#include "ui/geometry/Path.h"
#include "ui/geometry/Rect.h"
#include "ui/geometry/Transform.h"

namespace ui {
namespace {

TEST(Rect, ContainsIsHalfOpenAndEmptyRectsContainNothing) {
    Rect r{10, 20, 30, 40};
    EXPECT_TRUE(r.contains(Point{10, 20}));
    // Rect{x, y, width, height}: the right edge x = 10 + 30 = 40 and the bottom edge y = 20 + 40 =
    // 60 lie outside, so the far edges are excluded.
    EXPECT_FALSE(r.contains(Point{40, 30}));
    EXPECT_FALSE(r.contains(Point{20, 60}));
    EXPECT_FALSE((Rect{5, 5, 0, 10}).contains(Point{5, 5}));
}

TEST(Rect, NegativeSizesAreReadAsExtendingTheOtherWay) {
    Rect r{10, 10, -10, -4};
    // Worked: x 10 + (-10) = 0 and y 10 + (-4) = 6 become the origin, and the sizes are made
    // positive.
    EXPECT_EQ(r.standardized(), (Rect{0, 6, 10, 4}));
    EXPECT_TRUE(r.contains(Point{5, 8}));
}

TEST(Rect, IntersectionAndUnion) {
    Rect a{0, 0, 10, 10}, b{5, 5, 10, 10};
    EXPECT_EQ(a.intersection(b), (Rect{5, 5, 5, 5}));
    EXPECT_EQ(a.unionWith(b), (Rect{0, 0, 15, 15}));
    EXPECT_EQ(a.intersection(Rect{20, 20, 1, 1}), Rect::zero());
    // The insets read as top 1, left 2, bottom 3, right 4: x = 0 + 2, y = 0 + 1, width 10 - 2 - 4
    // = 4, height 10 - 1 - 3 = 6.
    EXPECT_EQ(a.inset(EdgeInsets{1, 2, 3, 4}), (Rect{2, 1, 4, 6}));
}

TEST(Transform, ConcatenationAppliesLeftThenRight) {
    auto t = Transform::scale(2).concatenating(Transform::translation(10, 0));
    // (1, 1) is scaled to (2, 2), then moved to (12, 2).
    EXPECT_EQ(t.apply(Point{1, 1}), (Point{12, 2}));
    auto u = Transform::scale(2).translatedBy(10, 0);  // translate first, then scale
    // (1, 1) is moved to (11, 1), then scaled to (22, 2).
    EXPECT_EQ(u.apply(Point{1, 1}), (Point{22, 2}));
}

TEST(Transform, InverseUndoesAndSingularStaysPut) {
    auto t = Transform::rotation(0.7)
                 .concatenating(Transform::scale(3, 0.5))
                 .concatenating(Transform::translation(4, -9));
    Point p{13, -2};
    Point back = t.inverted().apply(t.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-9);
    EXPECT_NEAR(back.y, p.y, 1e-9);
    EXPECT_FALSE(Transform::scale(0).isInvertible());
}

TEST(Transform, RectBoundingBoxOfRotation) {
    // A quarter turn maps corner (10, 0) to (0, 10) and corner (10, 20) to (-20, 10), so the
    // bounding box spans x -20 to 0 and y 0 to 10.
    Rect r = Transform::rotation(M_PI / 2).apply(Rect{0, 0, 10, 20});
    EXPECT_NEAR(r.x(), -20, 1e-9);
    EXPECT_NEAR(r.width(), 20, 1e-9);
    EXPECT_NEAR(r.height(), 10, 1e-9);
}

TEST(Path, RoundedRectContainsCentreButNotCutCorner) {
    auto p = Path::roundedRect({0, 0, 100, 60}, 20);
    EXPECT_TRUE(p.contains({50, 30}));
    // (1, 1) lies in the corner square but outside the arc centred at (20, 20); (20, 1) is on the
    // straight top edge, where the arc has ended.
    EXPECT_FALSE(p.contains({1, 1}));
    EXPECT_TRUE(p.contains({20, 1}));
    EXPECT_EQ(p.bounds(), (Rect{0, 0, 100, 60}));
}

TEST(Path, OnlyChosenCornersAreRounded) {
    auto p = Path::roundedRect({0, 0, 100, 60}, 25, Corner::topLeft | Corner::topRight);
    EXPECT_FALSE(p.contains({1, 1}));
    EXPECT_TRUE(p.contains({1, 59}));
    EXPECT_TRUE(p.contains({99, 59}));
}

TEST(Path, RadiusIsLimitedToHalfTheShorterSide) {
    // Half the shorter side is 20 / 2 = 10, so a radius of 100 is clamped to 10.
    EXPECT_EQ(Path::roundedRect({0, 0, 40, 20}, 100), Path::roundedRect({0, 0, 40, 20}, 10));
}

TEST(Path, ArcQuarterEndsOnCircle) {
    Path p;
    p.addArc({0, 0}, 10, 0, M_PI / 2, true);
    auto end = p.elements().back().p[2];
    EXPECT_NEAR(end.x, 0, 1e-9);
    EXPECT_NEAR(end.y, 10, 1e-9);
}

}  // namespace
}  // namespace ui
