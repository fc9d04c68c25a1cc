/*
 * Checks how StackView lays out its arranged views: anchor constraints are activated against a 390
 * x 844 root, layoutIfNeeded runs, and the arranged views' frames are compared in the stack's own
 * coordinates. The fixture owns the root and an empty stack already added to it, and place pins
 * the stack's width, height, top and horizontal centre. The cases cover fillEqually along either
 * axis, an unconstrained stack sized by its views, cross-axis alignment, hugging priority,
 * relayout after spacing or axis changes, and arranged views that are removed, re-inserted or
 * given at construction.
 */
#include "ui/controls/StackView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "IntrinsicView.h"
#include "testsupport/GeometryPrinting.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/views/Make.h"

namespace ui {
namespace {

using testsupport::IntrinsicView;

// Wraps each size in an IntrinsicView, keeping the order of the sizes.
std::vector<std::shared_ptr<View>> intrinsicViews(std::vector<Size> sizes) {
    std::vector<std::shared_ptr<View>> views;
    for (Size size : sizes) views.push_back(std::make_shared<IntrinsicView>(size));
    return views;
}

class StackViewTest : public ::testing::Test {
protected:
    std::shared_ptr<View> root = std::make_shared<View>(Rect{0, 0, 390, 844});
    std::shared_ptr<StackView> stack = ui::make<StackView>();

    StackViewTest() { root->addSubview(stack); }

    // Centred horizontally in the root, so its x is (390 - width) / 2; top is measured down from
    // the root's top.
    void place(double width, double height, double top = 0) {
        auto s = anchors(*stack);
        auto r = anchors(*root);
        LayoutConstraint::activate(
            {s.centerX().constraintEqualTo(r.centerX()), s.top().constraintEqualTo(r.top(), top),
             s.width().constraintEqualToConstant(width), s.height().constraintEqualToConstant(height)});
    }
    // Lays out from the root before reading, so each call reflects changes made since the last
    // one; frames come back in arranged order.
    std::vector<Rect> frames() {
        root->layoutIfNeeded();
        std::vector<Rect> result;
        for (const auto& view : stack->arrangedSubviews()) result.push_back(view->frame());
        return result;
    }
};

// The answer options: a row 285 wide with 15 between the cards, each card the same width.
TEST_F(StackViewTest, FillEquallySharesTheLengthLessTheSpacing) {
    stack->setDistribution(StackView::Distribution::fillEqually);
    stack->setSpacing(15);
    place(285, 50);
    // Each length is (285 - 15 * (count - 1)) / count; e.g. four cards give (285 - 45) / 4 = 60,
    // at x = 0, 75, 150 and 225.
    for (auto [count, width] : {std::pair{4, 60.0}, {2, 135.0}, {1, 285.0}, {3, 85.0}}) {
        SCOPED_TRACE(count);
        // Iterates over a copy because removing a view from the tree also takes it out of
        // arrangedSubviews.
        for (const auto& view : std::vector(stack->arrangedSubviews())) view->removeFromSuperview();
        for (int i = 0; i < count; ++i)
            stack->addArrangedSubview(std::make_shared<IntrinsicView>(Size{30, 20}));
        auto laid = frames();
        ASSERT_EQ(laid.size(), std::size_t(count));
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(laid[std::size_t(i)], (Rect{i * (width + 15), 0, width, 50}));
    }
    // Centred: (390 - 285) / 2 = 52.5.
    EXPECT_EQ(stack->frame(), (Rect{52.5, 0, 285, 50}));
}

TEST_F(StackViewTest, UnconstrainedStackTakesTheSizeItsViewsNeed) {
    for (const auto& view : intrinsicViews({{80, 110}, {80, 110}})) stack->addArrangedSubview(view);
    stack->setSpacing(20);
    auto s = anchors(*stack);
    LayoutConstraint::activate({s.centerX().constraintEqualTo(anchors(*root).centerX()),
                                s.bottom().constraintEqualTo(anchors(*root).centerY(), -60)});
    auto laid = frames();
    // With no size constraints the stack is 80 + 20 + 80 = 180 wide and 110 tall; centring gives x
    // = 105, and its bottom at the root's centre 422 less 60 puts the top at 362 - 110 = 252.
    EXPECT_EQ(stack->frame(), (Rect{105, 252, 180, 110}));
    EXPECT_EQ(laid[0], (Rect{0, 0, 80, 110}));
    EXPECT_EQ(laid[1], (Rect{100, 0, 80, 110}));
}

// The settings rows: a column of equal rows as tall as the stack.
TEST_F(StackViewTest, VerticalFillEquallyStacksRows) {
    stack->setAxis(Axis::vertical);
    stack->setDistribution(StackView::Distribution::fillEqually);
    // Plain views have no intrinsic size, so fillEqually alone sizes them: 300 / 6 = 50 per row
    // with no spacing between.
    for (int i = 0; i < 6; ++i) stack->addArrangedSubview(std::make_shared<View>());
    place(390, 300, 65);
    auto laid = frames();
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(laid[i], (Rect{0, 50.0 * double(i), 390, 50}));
    EXPECT_EQ(stack->frame(), (Rect{0, 65, 390, 300}));
}

// Expected y and height of the 20-point-tall view under one alignment.
struct AlignmentCase {
    StackView::Alignment alignment;
    double shortY, shortHeight;
};

class StackAlignmentTest : public StackViewTest, public ::testing::WithParamInterface<AlignmentCase> {};

// Across the axis, a short view next to a tall one: stretched, or placed at the top, the centre
// or the bottom of a stack as tall as the tall one.
TEST_P(StackAlignmentTest, PlacesViewsAcrossTheAxis) {
    const AlignmentCase& c = GetParam();
    stack->setAlignment(c.alignment);
    // The stack is pinned only at its top-left, so it takes 40 + 40 = 80 by the taller 60; centre
    // puts the short view at (60 - 20) / 2 = 20 and bottom at 60 - 20 = 40, while fill stretches
    // it to 60.
    for (const auto& view : intrinsicViews({{40, 20}, {40, 60}})) stack->addArrangedSubview(view);
    auto s = anchors(*stack);
    LayoutConstraint::activate(
        {s.left().constraintEqualTo(anchors(*root).left()), s.top().constraintEqualTo(anchors(*root).top())});
    auto laid = frames();
    EXPECT_EQ(stack->frame(), (Rect{0, 0, 80, 60}));
    EXPECT_EQ(laid[0], (Rect{0, c.shortY, 40, c.shortHeight}));
    EXPECT_EQ(laid[1], (Rect{40, 0, 40, 60}));
}

INSTANTIATE_TEST_SUITE_P(Alignments, StackAlignmentTest,
                         ::testing::Values(AlignmentCase{StackView::Alignment::fill, 0, 60},
                                           AlignmentCase{StackView::top, 0, 20},
                                           AlignmentCase{StackView::Alignment::center, 20, 20},
                                           AlignmentCase{StackView::bottom, 40, 20}));

TEST_F(StackViewTest, FillGivesTheExtraLengthToTheViewThatHugsLeast) {
    auto views = intrinsicViews({{50, 20}, {70, 20}});
    views[1]->setContentHuggingPriority(200, Axis::horizontal);
    for (const auto& view : views) stack->addArrangedSubview(view);
    stack->setSpacing(10);
    // View 1's hugging priority is set to 200; 300 - 50 - 10 leaves it 240 points at x = 60, while
    // view 0 keeps its intrinsic 50.
    place(300, 20);
    auto laid = frames();
    EXPECT_EQ(laid[0], (Rect{0, 0, 50, 20}));
    EXPECT_EQ(laid[1], (Rect{60, 0, 240, 20}));
}

TEST_F(StackViewTest, SpacingAndAxisChangesRelayout) {
    for (const auto& view : intrinsicViews({{30, 10}, {30, 10}, {30, 10}})) stack->addArrangedSubview(view);
    auto s = anchors(*stack);
    LayoutConstraint::activate(
        {s.left().constraintEqualTo(anchors(*root).left()), s.top().constraintEqualTo(anchors(*root).top())});
    // Each frames() call lays out again: the third view sits at 2 * 30 with no spacing, at 2 * (30
    // + 5) = 70 after spacing 5, and 2 * (10 + 5) = 30 down once vertical, where the stack becomes
    // 30 by 3 * 10 + 2 * 5 = 40.
    EXPECT_EQ(frames()[2], (Rect{60, 0, 30, 10}));
    stack->setSpacing(5);
    EXPECT_EQ(frames()[2], (Rect{70, 0, 30, 10}));
    stack->setAxis(Axis::vertical);
    EXPECT_EQ(frames()[2], (Rect{0, 30, 30, 10}));
    EXPECT_EQ(stack->frame(), (Rect{0, 0, 30, 40}));
}

// Removing every arranged view (from the stack and the tree) and adding new ones, as the options
// bar does for each question.
TEST_F(StackViewTest, ArrangedViewsComeAndGo) {
    stack->setDistribution(StackView::Distribution::fillEqually);
    place(200, 40);
    auto first = intrinsicViews({{10, 10}, {10, 10}});
    for (const auto& view : first) stack->addArrangedSubview(view);
    // Two views share 200 equally, so the second starts at 100.
    EXPECT_EQ(frames()[1], (Rect{100, 0, 100, 40}));

    // Taken out of the arrangement it stays a subview where it was; taken out of the tree it leaves the
    // arrangement too.
    stack->removeArrangedSubview(*first[0]);
    EXPECT_EQ(first[0]->superview(), stack.get());
    // The one arranged view left gets the whole 200, while the removed one keeps the frame from
    // its last layout.
    EXPECT_EQ(frames(), (std::vector<Rect>{{0, 0, 200, 40}}));
    EXPECT_EQ(first[0]->frame(), (Rect{0, 0, 100, 40}));
    first[1]->removeFromSuperview();
    EXPECT_TRUE(stack->arrangedSubviews().empty());

    auto second = intrinsicViews({{10, 10}, {10, 10}, {10, 10}, {10, 10}});
    for (const auto& view : second) stack->addArrangedSubview(view);
    // first[0] is still a subview of the stack; inserting it at index 0 arranges it again ahead of
    // the four new ones, and the five share 200 at 40 each.
    stack->insertArrangedSubview(first[0], 0);
    auto laid = frames();
    ASSERT_EQ(laid.size(), 5u);
    EXPECT_EQ(stack->arrangedSubviews()[0], first[0]);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(laid[i], (Rect{40.0 * double(i), 0, 40, 40}));
}

TEST_F(StackViewTest, ArrangedViewsGivenAtConstructionAreLaidOutOnceInATree) {
    // The arranged views are passed to the constructor before the stack is in any tree; once it is
    // added and pinned to 900 by 400, the third of three equal pages sits at 600 with width 300.
    auto pages = std::make_shared<StackView>(intrinsicViews({{10, 10}, {10, 10}, {10, 10}}));
    pages->setDistribution(StackView::Distribution::fillEqually);
    root->addSubview(pages);
    auto p = anchors(*pages);
    LayoutConstraint::activate(
        {p.left().constraintEqualTo(anchors(*root).left()), p.top().constraintEqualTo(anchors(*root).top()),
         p.width().constraintEqualToConstant(900), p.height().constraintEqualToConstant(400)});
    root->layoutIfNeeded();
    EXPECT_EQ(pages->arrangedSubviews()[2]->frame(), (Rect{600, 0, 300, 400}));
}

}  // namespace
}  // namespace ui
