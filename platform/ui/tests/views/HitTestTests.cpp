/*
 * Tests View hit testing and point conversion on a small tree: a root, a card inside it and a
 * button inside the card. Each test changes one thing, such as a transform, visibility, a custom
 * pointInside or the bounds origin, then asks the root which view lies under a point given in root
 * coordinates. The expected answers are worked out by hand. Later and deeper subviews win, and a
 * subtree is searched only where its parent accepts the point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "testsupport/GeometryPrinting.h"
#include "ui/views/View.h"

namespace ui {
namespace {

// In root coordinates, the card covers 100..300 x 100..200 and the button covers 250..290 x
// 125..175.
class HitTesting : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::make_shared<View>(Rect{0, 0, 400, 400});
        card = std::make_shared<View>(Rect{100, 100, 200, 100});
        button = std::make_shared<View>(Rect{150, 25, 40, 50});  // inside the card
        root->addSubview(card);
        card->addSubview(button);
    }
    std::shared_ptr<View> root, card, button;
};

TEST_F(HitTesting, FindsTheFrontmostDeepestView) {
    EXPECT_EQ(root->hitTest({260, 150}, nullptr), button);
    EXPECT_EQ(root->hitTest({110, 110}, nullptr), card);
    EXPECT_EQ(root->hitTest({10, 10}, nullptr), root);
    EXPECT_EQ(root->hitTest({-1, 10}, nullptr), nullptr);
    // Added last, the cover is frontmost and takes (260, 150) from the button.
    auto cover = std::make_shared<View>(Rect{250, 100, 100, 100});
    root->addSubview(cover);
    EXPECT_EQ(root->hitTest({260, 150}, nullptr), cover);
}

TEST_F(HitTesting, LooksThroughScaleAboutTheCentre) {
    // Half size about the card's centre (200, 150): it covers 150...250 x 125...175.
    card->setTransform(Transform::scale(0.5));
    EXPECT_EQ(root->hitTest({120, 150}, nullptr), root);
    EXPECT_EQ(root->hitTest({160, 130}, nullptr), card);
    // The button's local (150..190, 25..75) lands at 225..245 x 137.5..162.5.
    EXPECT_EQ(root->hitTest({235, 150}, nullptr), button);
    // This point is outside the shrunken card, even though the button's unscaled area would
    // contain it.
    EXPECT_EQ(root->hitTest({260, 150}, nullptr), root);
}

TEST_F(HitTesting, LooksThroughRotationAndTranslation) {
    card->setTransform(
        Transform::rotation(std::numbers::pi / 2).concatenating(Transform::translation(0, 50)));
    // Rotated a quarter turn about (200, 150) and moved down by 50: it spans 150..250 x 100..300.
    EXPECT_EQ(root->hitTest({200, 120}, nullptr), card);
    EXPECT_EQ(root->hitTest({110, 150}, nullptr), root);
    // The button's centre (170, 50) lies (70, 0) from the card's centre (100, 50); a quarter
    // turn takes that to (0, 70), so it lands at (200, 150 + 70 + 50).
    Point buttonCentre = button->convert(Point{20, 25}, nullptr);
    EXPECT_NEAR(buttonCentre.x, 200, 1e-9);
    EXPECT_NEAR(buttonCentre.y, 270, 1e-9);
    EXPECT_EQ(root->hitTest(buttonCentre, nullptr), button);
}

TEST_F(HitTesting, SingularTransformHidesTheSubtreeFromTouches) {
    // A scale of 0 cannot be inverted, so the card and its button are skipped and the root
    // answers.
    card->setTransform(Transform::scale(0));
    EXPECT_EQ(root->hitTest({200, 150}, nullptr), root);
}

TEST_F(HitTesting, HiddenTransparentAndNonInteractiveViewsBlockTheirSubtree) {
    struct Case {
        const char* name;
        std::function<void(View&)> change;
    };
    std::vector<Case> cases = {
        {"hidden", [](View& v) { v.setHidden(true); }},
        {"alpha below 0.01", [](View& v) { v.setAlpha(0.009); }},
        {"interaction off", [](View& v) { v.setUserInteractionEnabled(false); }},
    };
    for (auto& c : cases) {
        // Calling SetUp again rebuilds the tree so each case starts fresh; the button under the
        // point becomes unreachable along with its card.
        SetUp();
        c.change(*card);
        EXPECT_EQ(root->hitTest({260, 150}, nullptr), root) << c.name;
    }
    SetUp();
    // An alpha of exactly 0.01 still counts; only alpha below it hides a subtree.
    card->setAlpha(0.01);
    EXPECT_EQ(root->hitTest({260, 150}, nullptr), button);
}

TEST_F(HitTesting, PointInsideDecidesWhetherASubtreeIsSearched) {
    struct Wide : View {
        using View::View;
        bool pointInside(Point p, const Event*) const override {
            // Accepts points up to 30 beyond the bounds: root (45, 20) is local (35, 10), outside
            // the 20 x 20 bounds but within −30..50.
            return bounds().insetBy(-30, -30).contains(p);
        }
    };
    auto wide = std::make_shared<Wide>(Rect{10, 10, 20, 20});
    root->addSubview(wide);
    EXPECT_EQ(root->hitTest({45, 20}, nullptr), wide);
    // Subviews outside a parent's pointInside are not reached even when they extend there.
    auto outside = std::make_shared<View>(Rect{0, 150, 50, 50});  // card-local: below the card
    card->addSubview(outside);
    // Card-local (20, 170) is inside the frame of `outside`, but the card's bounds end at y 100,
    // so its pointInside refuses the point and the search stops there.
    EXPECT_EQ(root->hitTest({120, 270}, nullptr), root);
}

TEST_F(HitTesting, PointConversionRoundTripsThroughTransforms) {
    // Rotation, uneven scale, a shifted bounds origin and a scaled sibling branch make both
    // conversion paths non-trivial; the paths must invert each other and agree to within 1e-9.
    card->setTransform(Transform::rotation(0.3).concatenating(Transform::scale(1.5, 0.7)));
    card->setBounds({10, -5, 200, 100});
    auto other = std::make_shared<View>(Rect{30, 40, 10, 10});
    other->setTransform(Transform::scale(2));
    root->addSubview(other);
    Point p{12.5, 7.25};
    Point there = button->convert(p, other.get());
    Point back = button->convertFrom(there, other.get());
    EXPECT_NEAR(back.x, p.x, 1e-9);
    EXPECT_NEAR(back.y, p.y, 1e-9);
    Point viaRoot = other->convertFrom(button->convert(p, root.get()), root.get());
    EXPECT_NEAR(viaRoot.x, there.x, 1e-9);
    EXPECT_NEAR(viaRoot.y, there.y, 1e-9);
}

TEST_F(HitTesting, BoundsOriginShiftsTheSubviews) {
    card->setBounds({0, 50, 200, 100});  // scrolled down by 50
    // Card-local (170, 50) minus the bounds origin (0, 50) is (170, 0), and adding the frame
    // origin (100, 100) gives (270, 100).
    EXPECT_EQ(card->convert(Point{170, 50}, root.get()), (Point{270, 100}));
    // Root (260, 110) is card-local (160, 60), which is inside the button's 150..190 x 25..75.
    EXPECT_EQ(root->hitTest({260, 110}, nullptr), button);
}

}  // namespace
}  // namespace ui
