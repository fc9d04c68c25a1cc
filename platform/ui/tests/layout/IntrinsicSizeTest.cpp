/*
 * Tests how the layout engine combines a view's intrinsic content size with its active
 * constraints. An intrinsic size fills any axis the constraints leave open, and a change to it
 * shows up on the next layoutIfNeeded. Hugging and compression-resistance priorities decide which
 * view gives way when content and constraints disagree, and a required resistance beats a
 * constraint just below required. Wrapping labels are measured at the width the constraints give
 * them, including inside a container whose height comes only from the label.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "IntrinsicView.h"
#include "testsupport/GeometryPrinting.h"
#include "ui/controls/Label.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/views/View.h"

namespace ui {
namespace {

using testsupport::IntrinsicView;

// Returns the shared pointer so the test can later change the view's intrinsic size or read its
// frame.
std::shared_ptr<IntrinsicView> addIntrinsic(View& parent, Size size) {
    auto view = std::make_shared<IntrinsicView>(size);
    parent.addSubview(view);
    return view;
}

TEST(IntrinsicSizeTest, APositionedViewTakesTheSizeItsContentWants) {
    auto root = std::make_shared<View>(Rect{0, 0, 300, 300});
    auto icon = addIntrinsic(*root, {24, 16});
    // Only position is constrained, so both axes take the intrinsic 24 x 16. Centred in a 300-wide
    // root, x = 150 - 24 / 2 = 138.
    LayoutConstraint::activate({anchors(*icon).centerX().constraintEqualTo(anchors(*root).centerX()),
                                anchors(*icon).top().constraintEqualTo(anchors(*root).top(), 10)});
    root->layoutIfNeeded();
    EXPECT_EQ(icon->frame(), (Rect{138, 10, 24, 16}));

    // setIntrinsicSize invalidates the intrinsic size, so the next pass re-reads it: x = 150 - 40
    // / 2 = 130.
    icon->setIntrinsicSize({40, 40});
    root->layoutIfNeeded();
    EXPECT_EQ(icon->frame(), (Rect{130, 10, 40, 40}));

    // An axis without an intrinsic metric is left to the constraints.
    icon->setIntrinsicSize({View::noIntrinsicMetric, 40});
    // With no intrinsic width, this constraint alone sets the width: 300 - 100 = 200, centred at x
    // = 150 - 100 = 50. The height still comes from the intrinsic 40.
    anchors(*icon).width().constraintEqualTo(anchors(*root).width(), -100)->setActive(true);
    root->layoutIfNeeded();
    EXPECT_EQ(icon->frame(), (Rect{50, 10, 200, 40}));
}

// Two views side by side fill a row of fixed width. When their content is too wide, the one with
// the lower compression resistance gives way; when it is too narrow, the one with the lower hugging
// priority grows.
struct RowCase {
    // Used by the instantiation's name generator as the test's name suffix, so it must be a valid
    // test-name string.
    const char* name;
    double rowWidth;
    // Horizontal-axis priorities, applied to each view before the constraints are activated.
    float leftHugging, leftCompression, rightHugging, rightCompression;
    // Expected widths. They always sum to rowWidth, because the chain of constraints pins both
    // outer edges.
    double leftWidth, rightWidth;
};

class RowPriorityTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowPriorityTest, PrioritiesDecideWhichViewGivesWay) {
    const RowCase& c = GetParam();
    // The row's height of 50 never reaches the children: only their tops are pinned, so their
    // height stays at the intrinsic 20.
    auto row = std::make_shared<View>(Rect{0, 0, c.rowWidth, 50});
    auto left = addIntrinsic(*row, {100, 20});
    auto right = addIntrinsic(*row, {100, 20});
    left->setContentHuggingPriority(c.leftHugging, Axis::horizontal);
    left->setContentCompressionResistancePriority(c.leftCompression, Axis::horizontal);
    right->setContentHuggingPriority(c.rightHugging, Axis::horizontal);
    right->setContentCompressionResistancePriority(c.rightCompression, Axis::horizontal);
    auto r = anchors(*row);
    auto l = anchors(*left);
    auto rr = anchors(*right);
    // Chains row.left to left, left.right to right.left, and right.right to row.right. This forces
    // leftWidth + rightWidth == rowWidth, with no gap between the two views.
    LayoutConstraint::activate({l.left().constraintEqualTo(r.left()), rr.left().constraintEqualTo(l.right()),
                                rr.right().constraintEqualTo(r.right()), l.top().constraintEqualTo(r.top()),
                                rr.top().constraintEqualTo(r.top())});
    row->layoutIfNeeded();
    EXPECT_EQ(left->frame(), (Rect{0, 0, c.leftWidth, 20}));
    EXPECT_EQ(right->frame(), (Rect{c.leftWidth, 0, c.rightWidth, 20}));
}

// Example: a 150 row cannot hold two 100-wide contents, so 50 must go. The right view resists at
// 749 against 750, so it shrinks to 50. In a 260 row the extra 60 goes to the view that hugs less
// (250 against 251), which gives 160.
INSTANTIATE_TEST_SUITE_P(
    Sets, RowPriorityTest,
    ::testing::Values(RowCase{"tooNarrowRightResistsLess", 150, 250, 750, 250, 749, 100, 50},
                      RowCase{"tooNarrowLeftResistsLess", 150, 250, 700, 250, 750, 50, 100},
                      RowCase{"tooWideRightHugsLess", 260, 251, 750, 250, 750, 100, 160},
                      RowCase{"tooWideLeftHugsLess", 260, 200, 750, 250, 750, 160, 100},
                      RowCase{"exactFit", 200, 250, 750, 250, 750, 100, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// The width == 30 constraint sits at 999, just below the required compression resistance of 1000,
// so the intrinsic 80 wins.
TEST(IntrinsicSizeTest, RequiredCompressionResistanceHoldsAgainstSoftConstraints) {
    auto root = std::make_shared<View>(Rect{0, 0, 300, 300});
    auto badge = addIntrinsic(*root, {80, 20});
    badge->setContentCompressionResistancePriority(1000, Axis::horizontal);
    auto narrow = anchors(*badge).width().constraintEqualToConstant(30);
    narrow->setPriority(999);
    LayoutConstraint::activate({narrow, anchors(*badge).left().constraintEqualTo(anchors(*root).left()),
                                anchors(*badge).top().constraintEqualTo(anchors(*root).top())});
    root->layoutIfNeeded();
    EXPECT_EQ(badge->frame().width(), 80);
}

// A wrapping label measures its height at the width the constraints give it, within one pass.
TEST(IntrinsicSizeTest, WrappingLabelTakesTheHeightOfItsTextAtItsWidth) {
    auto root = std::make_shared<View>(Rect{0, 0, 390, 844});
    auto label = std::make_shared<Label>(
        "Hold the phone thirty centimetres from your eyes and cover one eye with your hand while you read.");
    label->setNumberOfLines(0);
    root->addSubview(label);
    auto width = anchors(*label).width().constraintEqualToConstant(120);
    LayoutConstraint::activate({width, anchors(*label).left().constraintEqualTo(anchors(*root).left(), 20),
                                anchors(*label).top().constraintEqualTo(anchors(*root).top(), 40)});
    root->layoutIfNeeded();

    // The zero proposal gives the baseline height. The assertion then checks that the text really
    // wraps onto more than two lines at 120.
    const double oneLine = label->sizeThatFits({0, 0}).height;
    const double narrow = label->sizeThatFits({120, 0}).height;
    ASSERT_GT(narrow, 2 * oneLine);
    // A single layoutIfNeeded already gives the height measured at 120, so the label's height
    // depends on its constrained width within the same pass.
    EXPECT_EQ(label->frame(), (Rect{20, 40, 120, narrow}));

    // Widening the constraint alone is enough: the next pass re-measures the label at 300, and the
    // text then needs fewer lines.
    width->setConstant(300);
    root->layoutIfNeeded();
    const double wide = label->sizeThatFits({300, 0}).height;
    EXPECT_LT(wide, narrow);
    EXPECT_EQ(label->frame(), (Rect{20, 40, 300, wide}));
}

// A container with no height of its own grows with the wrapped label inside it.
TEST(IntrinsicSizeTest, ContainerHeightFollowsAWrappedLabel) {
    auto root = std::make_shared<View>(Rect{0, 0, 390, 844});
    auto card = std::make_shared<View>();
    root->addSubview(card);
    auto label = std::make_shared<Label>("You'll lose all progress if you close the test before the end.");
    label->setNumberOfLines(0);
    card->addSubview(label);
    auto c = anchors(*card);
    auto l = anchors(*label);
    // The card has no height or bottom constraint, so its height comes only from the label's top
    // and bottom insets. Card width is 390 - 60 = 330, label width is 330 - 30 = 300, and card
    // height is the text height plus 20.
    LayoutConstraint::activate(
        {c.left().constraintEqualTo(anchors(*root).left(), 30),
         c.right().constraintEqualTo(anchors(*root).right(), -30),
         c.top().constraintEqualTo(anchors(*root).top(), 100), l.left().constraintEqualTo(c.left(), 15),
         l.right().constraintEqualTo(c.right(), -15), l.top().constraintEqualTo(c.top(), 10),
         l.bottom().constraintEqualTo(c.bottom(), -10)});
    root->layoutIfNeeded();
    const double text = label->sizeThatFits({300, 0}).height;
    EXPECT_EQ(label->frame(), (Rect{15, 10, 300, text}));
    // Fractional heights go through the centre, which leaves rounding residue in the frame.
    Rect frame = card->frame();
    // y and height are compared with a tolerance, while x and width, which are whole numbers, are
    // compared exactly.
    EXPECT_NEAR(frame.y(), 100, 1e-9);
    EXPECT_NEAR(frame.height(), text + 20, 1e-9);
    EXPECT_EQ(frame.x(), 30);
    EXPECT_EQ(frame.width(), 330);
}

}  // namespace
}  // namespace ui
