// The constraint sets the screens are built from, solved on plain view trees and in a window with
// safe-area insets.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "IntrinsicView.h"
#include "testsupport/GeometryPrinting.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/layout/LayoutGuide.h"
#include "ui/views/View.h"
#include "ui/views/Window.h"

namespace ui {
namespace {

using Constraints = std::vector<std::shared_ptr<LayoutConstraint>>;

// Returns the same constraint, so a priority can be set inline within an initializer list.
std::shared_ptr<LayoutConstraint> withPriority(std::shared_ptr<LayoutConstraint> c, float priority) {
    c->setPriority(priority);
    return c;
}

// Adds the new view before it is constrained, so its anchors share an ancestor with the parent's.
std::shared_ptr<View> addView(View& parent, Rect frame = {}) {
    auto view = std::make_shared<View>(frame);
    parent.addSubview(view);
    return view;
}

// The aspect-fit set: as large as the container (times the multiplier) at priority 500, never
// larger (required), width = height x ratio, centred.
Constraints aspectFit(View& view, View& container, double multiplier, double ratio) {
    // The required ceilings cap both sides, and the two priority-500 equalities pull both sides up
    // to the cap, while the required ratio ties width to height. Only the side that hits its cap
    // first can satisfy its equality. For a 300 x 500 container with ratio 1, width stops at 300,
    // height follows to 300, and centring puts y at (500 - 300) / 2 = 100.
    auto v = anchors(view);
    auto c = anchors(container);
    return {withPriority(v.width().constraintEqualTo(c.width(), Multiplier{multiplier}), 500),
            withPriority(v.height().constraintEqualTo(c.height(), Multiplier{multiplier}), 500),
            v.width().constraintLessThanOrEqualTo(c.width(), Multiplier{multiplier}),
            v.height().constraintLessThanOrEqualTo(c.height(), Multiplier{multiplier}),
            v.width().constraintEqualTo(v.height(), Multiplier{ratio}),
            v.centerX().constraintEqualTo(c.centerX()),
            v.centerY().constraintEqualTo(c.centerY())};
}

// The expected frame is in the container's coordinates, not the root's.
struct AspectFitCase {
    Size container;
    double multiplier;
    double ratio;
    Rect expected;
};

class AspectFitTest : public ::testing::TestWithParam<AspectFitCase> {};

TEST_P(AspectFitTest, GivesTheLargestCentredRectangleOfTheRatio) {
    const AspectFitCase& c = GetParam();
    auto root = std::make_shared<View>(Rect{0, 0, 400, 900});
    // The container's offset of (20, 30) in the root does not appear in the expected frames, which
    // are local.
    auto container = addView(*root, {{20, 30}, c.container});
    auto image = addView(*container);
    LayoutConstraint::activate(aspectFit(*image, *container, c.multiplier, c.ratio));
    root->layoutIfNeeded();
    EXPECT_EQ(image->frame(), c.expected);
}

// Worked cases on 300 x 500. With ratio 2, width = 2 x height, width caps at 300 and height is
// 150, so y = (500 - 150) / 2 = 175. With ratio 0.5, height caps at 500, width is 250 and x = 25.
// With multiplier 0.5, the caps are 150 and 250, so the square is 150 at (75, 175).
INSTANTIATE_TEST_SUITE_P(Sets, AspectFitTest,
                         ::testing::Values(AspectFitCase{{300, 500}, 1, 1, {0, 100, 300, 300}},
                                           AspectFitCase{{500, 300}, 1, 1, {100, 0, 300, 300}},
                                           AspectFitCase{{300, 500}, 1, 2, {0, 175, 300, 150}},
                                           AspectFitCase{{300, 500}, 1, 0.5, {25, 0, 250, 500}},
                                           AspectFitCase{{300, 500}, 0.5, 1, {75, 175, 150, 150}},
                                           AspectFitCase{{300, 300}, 1, 1, {0, 0, 300, 300}}));

TEST(LayoutSetsTest, AspectFitFollowsTheContainerWhenItIsResized) {
    auto root = std::make_shared<View>(Rect{0, 0, 400, 900});
    auto container = addView(*root, {0, 0, 300, 500});
    auto image = addView(*container);
    LayoutConstraint::activate(aspectFit(*image, *container, 1, 1));
    root->layoutIfNeeded();
    // Now height is the binding side: 200 x 200, centred at x = (400 - 200) / 2 = 100.
    container->setFrame({0, 0, 400, 200});
    root->layoutIfNeeded();
    EXPECT_EQ(image->frame(), (Rect{100, 0, 200, 200}));
}

// The frame of a test screen: the navigation bar at the top of the safe area, the answer bar at its
// bottom, the content between them and 25 points in from the view's own edges.
class TestScreenFrameTest : public ::testing::TestWithParam<EdgeInsets> {};

TEST_P(TestScreenFrameTest, BarsFollowTheSafeAreaAndContentFillsBetween) {
    const EdgeInsets insets = GetParam();
    // The insets are set on the window. The guide used below belongs to the full-window view
    // placed inside it.
    auto window = std::make_shared<Window>(Rect{0, 0, 390, 844});
    window->setSafeAreaInsets(insets);
    auto view = addView(*window, window->bounds());
    auto bar = addView(*view);
    auto answers = addView(*view);
    auto content = addView(*view);
    auto safe = anchors(safeAreaLayoutGuide(*view));
    auto v = anchors(*view);
    auto b = anchors(*bar);
    auto a = anchors(*answers);
    auto c = anchors(*content);
    // content is pinned left and right to the view's own edges, not to the safe area, so its width
    // is always 390 - 50 = 340, whatever the side insets.
    LayoutConstraint::activate({
        b.height().constraintEqualToConstant(65),
        b.top().constraintEqualTo(safe.top()),
        b.centerX().constraintEqualTo(safe.centerX()),
        b.width().constraintEqualTo(safe.width()),
        a.height().constraintEqualToConstant(200),
        a.bottom().constraintEqualTo(safe.bottom()),
        a.width().constraintEqualTo(safe.width()),
        a.centerX().constraintEqualTo(safe.centerX()),
        c.top().constraintEqualTo(b.bottom(), 25),
        c.bottom().constraintEqualTo(a.top(), -25),
        c.left().constraintEqualTo(v.left(), 25),
        c.right().constraintEqualTo(v.right(), -25),
    });
    window->layoutPass();

    // Example with insets {47, 0, 34, 0}: safeBottom = 810, so answers starts at 610. content's
    // top is 47 + 65 + 25 = 137, which is insets.top + 90, and its bottom is 610 - 25 = 585, so
    // height = 448.
    const double safeBottom = 844 - insets.bottom;
    const double safeWidth = 390 - insets.left - insets.right;
    EXPECT_EQ(bar->frame(), (Rect{insets.left, insets.top, safeWidth, 65}));
    EXPECT_EQ(answers->frame(), (Rect{insets.left, safeBottom - 200, safeWidth, 200}));
    EXPECT_EQ(content->frame(), (Rect{25, insets.top + 90, 340, safeBottom - 225 - insets.top - 90}));
}

// Three inset sets: a notched phone, no insets at all, and uneven insets that include side insets.
INSTANTIATE_TEST_SUITE_P(Devices, TestScreenFrameTest,
                         ::testing::Values(EdgeInsets{47, 0, 34, 0}, EdgeInsets{},
                                           EdgeInsets{20, 10, 0, 30}));

TEST(LayoutSetsTest, SafeAreaPinningFollowsAChangeOfInsets) {
    auto window = std::make_shared<Window>(Rect{0, 0, 390, 844});
    auto view = addView(*window, window->bounds());
    auto done = addView(*view);
    auto d = anchors(*done);
    LayoutConstraint::activate(
        {d.centerX().constraintEqualTo(anchors(*view).centerX()),
         d.bottom().constraintEqualTo(anchors(safeAreaLayoutGuide(*view)).bottom(), -40),
         d.width().constraintEqualToConstant(250), d.height().constraintEqualToConstant(60)});
    // With no insets set, the safe-area bottom is the view's bottom: y = 844 - 40 - 60 = 744, and
    // x = (390 - 250) / 2 = 70.
    window->layoutPass();
    EXPECT_EQ(done->frame(), (Rect{70, 744, 250, 60}));

    // Changing the insets on the window alone moves done on the next layoutPass: the safe bottom
    // is 810, so y = 810 - 40 - 60 = 710.
    window->setSafeAreaInsets({47, 0, 34, 0});
    window->layoutPass();
    EXPECT_EQ(done->frame(), (Rect{70, 710, 250, 60}));
}

// A bar pinned to the bottom of the screen lays its items out inside its own safe area, which it
// only knows once its frame is set.
TEST(LayoutSetsTest, ContentPinnedToTheSafeAreaOfAPositionedView) {
    auto window = std::make_shared<Window>(Rect{0, 0, 390, 844});
    window->setSafeAreaInsets({47, 0, 34, 0});
    auto view = addView(*window, window->bounds());
    auto bar = addView(*view);
    auto items = addView(*bar);
    auto v = anchors(*view);
    auto b = anchors(*bar);
    auto barSafe = anchors(safeAreaLayoutGuide(*bar));
    auto i = anchors(*items);
    LayoutConstraint::activate({
        b.left().constraintEqualTo(v.left()),
        b.right().constraintEqualTo(v.right()),
        b.bottom().constraintEqualTo(v.bottom()),
        b.height().constraintEqualToConstant(100),
        i.top().constraintEqualTo(barSafe.top()),
        i.bottom().constraintEqualTo(barSafe.bottom()),
        i.left().constraintEqualTo(barSafe.left(), 40),
        i.right().constraintEqualTo(barSafe.right(), -40),
    });
    // The bar spans y 744 to 844, so only the window's bottom inset of 34 overlaps it. Its safe
    // area runs from 0 to 100 - 34 = 66 in its own coordinates. items thus get height 66 and width
    // 390 - 80 = 310.
    window->layoutPass();
    EXPECT_EQ(bar->frame(), (Rect{0, 744, 390, 100}));
    EXPECT_EQ(items->frame(), (Rect{40, 0, 310, 66}));
}

// The caption capsule: the label is the capsule less 20 points and at least 50 wide at priority 500,
// so the capsule is as wide as its text plus 20, and never narrower than 70.
TEST(LayoutSetsTest, CapsuleWrapsItsTextWithAMinimumWidth) {
    // Example: text 30 is below the minimum of 50, which wins at priority 500, so the capsule is
    // 50 + 20 = 70. Text 80 stays at 80, giving 100. Text 50 sits exactly at the minimum, giving
    // 70.
    for (auto [textWidth, capsuleWidth] : {std::pair{30.0, 70.0}, {80.0, 100.0}, {50.0, 70.0}}) {
        // Tags any failure in this iteration with the text width being tested.
        SCOPED_TRACE(textWidth);
        // Each case builds a fresh tree, so constraints from earlier iterations cannot affect it.
        auto slider = std::make_shared<View>(Rect{0, 0, 300, 200});
        auto capsule = addView(*slider);
        auto text = std::make_shared<testsupport::IntrinsicView>(Size{textWidth, 18});
        capsule->addSubview(text);
        auto c = anchors(*capsule);
        auto t = anchors(*text);
        LayoutConstraint::activate({
            c.centerX().constraintEqualTo(anchors(*slider).centerX()),
            c.top().constraintEqualTo(anchors(*slider).top(), 6),
            c.height().constraintEqualToConstant(25),
            t.width().constraintEqualTo(c.width(), -20),
            withPriority(t.width().constraintGreaterThanOrEqualToConstant(50), 500),
            t.height().constraintEqualTo(c.height()),
            t.centerX().constraintEqualTo(c.centerX()),
            t.centerY().constraintEqualTo(c.centerY()),
        });
        slider->layoutIfNeeded();
        EXPECT_EQ(capsule->frame(), (Rect{150 - capsuleWidth / 2, 6, capsuleWidth, 25}));
        // text's frame is local to the capsule, so x = 20 / 2 = 10. The required height equality
        // gives 25 and overrides the intrinsic 18.
        EXPECT_EQ(text->frame(), (Rect{10, 0, capsuleWidth - 20, 25}));
    }
}

// A question label above a row: its top at or below the bar's top, its bottom 20 above the row,
// 50 points narrower than the bar.
TEST(LayoutSetsTest, InequalityKeepsALabelInsideItsBar) {
    auto bar = std::make_shared<View>(Rect{0, 0, 390, 200});
    auto row = addView(*bar);
    auto question = std::make_shared<testsupport::IntrinsicView>(Size{100, 40});
    bar->addSubview(question);
    auto b = anchors(*bar);
    auto r = anchors(*row);
    auto q = anchors(*question);
    // Kept in a variable so its constant can be changed later to push the row upwards.
    auto rowBottom = r.bottom().constraintEqualTo(b.bottom(), -30);
    LayoutConstraint::activate(
        {r.width().constraintEqualToConstant(285), r.height().constraintEqualToConstant(50), rowBottom,
         r.centerX().constraintEqualTo(b.centerX()), q.top().constraintGreaterThanOrEqualTo(b.top()),
         q.bottom().constraintEqualTo(r.top(), -20), q.width().constraintEqualTo(b.width(), -50),
         q.centerX().constraintEqualTo(b.centerX())});
    bar->layoutIfNeeded();
    // The row bottom is 200 - 30 = 170, so its top is 120. The question's bottom is 100, and with
    // its intrinsic height of 40 its top is 60. Width is 390 - 50 = 340, centred at x = 25.
    EXPECT_EQ(question->frame(), (Rect{25, 60, 340, 40}));

    // Pushing the row up squeezes the label against the bar's top: the required inequality wins over
    // the label's resistance to compression.
    rowBottom->setConstant(-110);
    bar->layoutIfNeeded();
    // The row bottom is 200 - 110 = 90, so its top is 40, and x = (390 - 285) / 2 = 52.5.
    EXPECT_EQ(row->frame(), (Rect{52.5, 40, 285, 50}));
    // The question's bottom is 40 - 20 = 20, while its top may not go above 0, so its height drops
    // from 40 to 20.
    EXPECT_EQ(question->frame(), (Rect{25, 0, 340, 20}));
}

// The tab bar's cursor sits under the selected item; items live one level down (in a row), so
// the constraint crosses it.
TEST(LayoutSetsTest, ConstraintsReachAcrossLevelsOfTheTree) {
    auto bar = std::make_shared<View>(Rect{0, 0, 390, 100});
    auto row = addView(*bar);
    auto r = anchors(*row);
    auto barAnchors = anchors(*bar);
    // The row is 390 - 80 = 310 wide, starting at x 40 in the bar.
    LayoutConstraint::activate({r.left().constraintEqualTo(barAnchors.left(), 40),
                                r.right().constraintEqualTo(barAnchors.right(), -40),
                                r.top().constraintEqualTo(barAnchors.top()),
                                r.height().constraintEqualToConstant(66)});
    std::vector<std::shared_ptr<View>> items;
    // Items keep fixed frames inside the row. They have no constraints and serve only as
    // references for the cursor.
    for (double x : {0.0, 110.0, 220.0}) items.push_back(addView(*row, {x, 0, 90, 66}));
    auto cursor = addView(*bar);
    // Activates the cursor's four constraints against one item and returns them, so the caller can
    // deactivate them before moving the cursor.
    auto place = [&](View& item) {
        auto c = anchors(*cursor);
        auto i = anchors(item);
        Constraints set = {c.centerY().constraintEqualTo(i.centerY(), 22),
                           c.centerX().constraintEqualTo(i.centerX()), c.width().constraintEqualToConstant(5),
                           c.height().constraintEqualToConstant(5)};
        LayoutConstraint::activate(set);
        return set;
    };
    auto current = place(*items[0]);
    bar->layoutIfNeeded();
    // In bar coordinates, item 0 is centred at 40 + 45 = 85, so x = 85 - 2.5 = 82.5. The cursor's
    // centre is 33 + 22 = 55, so y = 52.5.
    EXPECT_EQ(cursor->frame(), (Rect{82.5, 52.5, 5, 5}));

    // The old set must end first. Otherwise the cursor's centre would be tied to two items at once
    // and the constraints would conflict.
    LayoutConstraint::deactivate(current);
    current = place(*items[2]);
    bar->layoutIfNeeded();
    // Item 2 is centred at 40 + 220 + 45 = 305, so x = 302.5. y is unchanged.
    EXPECT_EQ(cursor->frame(), (Rect{302.5, 52.5, 5, 5}));
}

}  // namespace
}  // namespace ui
