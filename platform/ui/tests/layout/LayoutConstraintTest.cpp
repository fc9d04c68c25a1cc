/*
 * Tests the life of individual constraints in the shared engine. It covers which view activation
 * places, unconstrained views acting as references, and changes applied on the next pass. It also
 * covers deactivation, views in separate trees, subtree removal, constraints ending with their
 * views, transforms, skipped solver work and log descriptions. The fixture routes assertion
 * failures into the failures vector, so tests can check that a conflict or invalid activation
 * reports its message. It also gives each test a fresh 400 x 800 root.
 */
#include "ui/layout/LayoutConstraint.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "fundrel/Assertions.h"
#include "layout/ConstraintEngine.h"
#include "testsupport/GeometryPrinting.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/views/View.h"

namespace ui {
namespace {

// Each test gets its own root and failure list. The constraint engine behind them is the single
// shared instance.
class LayoutConstraintTest : public ::testing::Test {
protected:
    // Creates the child with the given frame and adds it before any constraint is made, so its
    // anchors can be related to the parent's.
    std::shared_ptr<View> add(View& parent, Rect frame = {}) {
        auto view = std::make_shared<View>(frame);
        parent.addSubview(view);
        return view;
    }
    // Both size constraints are created and activated together, at the default priority.
    void pinSize(View& view, double width, double height) {
        LayoutConstraint::activate({anchors(view).width().constraintEqualToConstant(width),
                                    anchors(view).height().constraintEqualToConstant(height)});
    }
    // The statistics belong to the shared engine and keep counting across tests, so tests compare
    // against a snapshot, not against absolute numbers.
    const layout::ConstraintEngine::Statistics& statistics() {
        return layout::ConstraintEngine::shared()->statistics();
    }

    std::shared_ptr<View> root = std::make_shared<View>(Rect{0, 0, 400, 800});
    // Filled by the assertion handler below with each failure's message, in the order they are
    // raised.
    std::vector<std::string> failures;

private:
    // Declared after failures, so it is constructed after the vector its lambda appends to and
    // destroyed before it.
    foundation::ScopedReplacement<fundrel::AssertionHandler> handler_{
        fundrel::assertionHandlerSlot(),
        [this](const fundrel::AssertionFailure& f) { failures.push_back(f.message); }};
};

TEST_F(LayoutConstraintTest, ActivationHandsOnlyThePlacedViewToTheEngine) {
    auto container = add(*root, {0, 0, 200, 200});
    auto child = add(*container);
    auto sibling = add(*root, {250, 0, 50, 50});
    auto other = add(*root);

    // Creating a constraint does not activate it. A view also keeps translating its autoresizing
    // mask until a constraint that places it becomes active.
    auto top = anchors(*child).top().constraintEqualTo(anchors(*container).top());
    EXPECT_FALSE(top->isActive());
    EXPECT_TRUE(child->translatesAutoresizingMaskIntoConstraints());
    top->setActive(true);
    EXPECT_TRUE(top->isActive());
    EXPECT_FALSE(child->translatesAutoresizingMaskIntoConstraints());
    EXPECT_TRUE(container->translatesAutoresizingMaskIntoConstraints());

    // Written the other way round, the ancestor is still only the frame of reference.
    auto child2 = add(*container);
    // Here the container is the first item, yet the descendant is still the view whose mask
    // translation is switched off.
    anchors(*container).bottom().constraintEqualTo(anchors(*child2).bottom(), 10)->setActive(true);
    EXPECT_FALSE(child2->translatesAutoresizingMaskIntoConstraints());
    EXPECT_TRUE(container->translatesAutoresizingMaskIntoConstraints());

    // Between siblings the first item is placed; the second may keep its frame.
    anchors(*other).left().constraintEqualTo(anchors(*sibling).right(), 8)->setActive(true);
    EXPECT_FALSE(other->translatesAutoresizingMaskIntoConstraints());
    EXPECT_TRUE(sibling->translatesAutoresizingMaskIntoConstraints());
}

TEST_F(LayoutConstraintTest, ViewsWithoutConstraintsKeepTheirFramesAndServeAsReference) {
    auto fixed = add(*root, {40, 60, 100, 30});
    auto label = add(*root);
    auto l = anchors(*label);
    auto f = anchors(*fixed);
    // Worked example: label.left = fixed.right + 8 = 140 + 8 = 148. Top and size are copied from
    // fixed.
    LayoutConstraint::activate({l.left().constraintEqualTo(f.right(), 8), l.top().constraintEqualTo(f.top()),
                                l.width().constraintEqualTo(f.width()),
                                l.height().constraintEqualTo(f.height())});
    root->layoutIfNeeded();
    EXPECT_EQ(fixed->frame(), (Rect{40, 60, 100, 30}));
    EXPECT_EQ(label->frame(), (Rect{148, 60, 100, 30}));

    // Moved or resized by code, the reference carries the constrained view along.
    fixed->setFrame({10, 20, 50, 40});
    root->layoutIfNeeded();
    // After setFrame, fixed.right is 60, so label.left = 68 and label takes the new 50 x 40 size.
    EXPECT_EQ(label->frame(), (Rect{68, 20, 50, 40}));
    // A 50 x 40 view centred at (100, 100) has frame (75, 80), so its right edge is 125 and
    // label.left = 133.
    fixed->setCenter({100, 100});
    root->layoutIfNeeded();
    EXPECT_EQ(label->frame(), (Rect{133, 80, 50, 40}));
}

TEST_F(LayoutConstraintTest, ConstraintsThroughAnUnconstrainedContainer) {
    auto container = add(*root, {100, 200, 200, 200});
    auto inner = add(*container);
    auto outer = add(*root);
    pinSize(*inner, 20, 20);
    pinSize(*outer, 10, 10);
    // Anchors of different views compare in root coordinates, but frames are local. inner's left
    // 150 in the root is 150 - 100 = 50 inside the container, and its top is 200 + 5 = 205 in the
    // root. outer then centres on 160 (x = 155) and sits at 205 + 20 = 225.
    LayoutConstraint::activate({anchors(*inner).left().constraintEqualTo(anchors(*root).left(), 150),
                                anchors(*inner).top().constraintEqualTo(anchors(*container).top(), 5),
                                anchors(*outer).centerX().constraintEqualTo(anchors(*inner).centerX()),
                                anchors(*outer).top().constraintEqualTo(anchors(*inner).bottom())});
    root->layoutIfNeeded();
    EXPECT_EQ(inner->frame(), (Rect{50, 5, 20, 20}));
    EXPECT_EQ(outer->frame(), (Rect{155, 225, 10, 10}));

    // Moving the container to the origin makes local and root coordinates agree, so inner.x = 150
    // and outer.y = 5 + 20 = 25.
    container->setFrame({0, 0, 300, 300});
    root->layoutIfNeeded();
    EXPECT_EQ(inner->frame(), (Rect{150, 5, 20, 20}));
    EXPECT_EQ(outer->frame(), (Rect{155, 25, 10, 10}));
}

TEST_F(LayoutConstraintTest, ConstantPriorityAndActivationChangesTakeEffectOnTheNextPass) {
    auto view = add(*root);
    auto v = anchors(*view);
    auto r = anchors(*root);
    auto left = v.left().constraintEqualTo(r.left(), 10);
    auto wide = v.width().constraintEqualToConstant(300);
    auto narrow = v.width().constraintLessThanOrEqualToConstant(100);
    // The low-priority ceiling loses to the required width of 300 at first.
    narrow->setPriority(LayoutPriority::defaultLow);
    LayoutConstraint::activate(
        {left, v.top().constraintEqualTo(r.top()), v.height().constraintEqualToConstant(10), wide, narrow});
    root->layoutIfNeeded();
    EXPECT_EQ(view->frame(), (Rect{10, 0, 300, 10}));

    left->setConstant(30);
    // Once wide drops to fittingSizeLevel, the defaultLow ceiling of 100 wins. Together with the
    // new constant, this shows both kinds of change take effect on one pass.
    wide->setPriority(LayoutPriority::fittingSizeLevel);
    root->layoutIfNeeded();
    EXPECT_EQ(view->frame(), (Rect{30, 0, 100, 10}));

    wide->setActive(false);
    narrow->setPriority(LayoutPriority::required);
    // A required ceiling of 100 and a required floor of 150 conflict. The failure is reported
    // during the layout pass, not at activation, and the view keeps its last frame.
    v.width().constraintGreaterThanOrEqualToConstant(150)->setActive(true);
    EXPECT_THAT(failures, ::testing::IsEmpty());
    root->layoutIfNeeded();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "Unable to simultaneously satisfy constraints");
    EXPECT_EQ(view->frame(), (Rect{30, 0, 100, 10}));
}

TEST_F(LayoutConstraintTest, DeactivatedConstraintsLeaveTheLastFrame) {
    auto container = add(*root, {0, 0, 200, 200});
    auto view = add(*container);
    std::vector<std::shared_ptr<LayoutConstraint>> edges = {
        anchors(*view).left().constraintEqualTo(anchors(*container).left(), 10),
        anchors(*view).right().constraintEqualTo(anchors(*container).right(), -10),
        anchors(*view).top().constraintEqualTo(anchors(*container).top(), 10),
        anchors(*view).bottom().constraintEqualTo(anchors(*container).bottom(), -10)};
    LayoutConstraint::activate(edges);
    root->layoutIfNeeded();
    EXPECT_EQ(view->frame(), (Rect{10, 10, 180, 180}));

    // Deactivation leaves the frame alone: resizing the container afterwards does not move the
    // view.
    LayoutConstraint::deactivate(edges);
    EXPECT_FALSE(edges[0]->isActive());
    container->setFrame({0, 0, 300, 300});
    root->layoutIfNeeded();
    EXPECT_EQ(view->frame(), (Rect{10, 10, 180, 180}));

    // Reactivating the same constraint objects applies them to the new 300 x 300 container: 300 -
    // 20 = 280.
    LayoutConstraint::activate(edges);
    root->layoutIfNeeded();
    EXPECT_EQ(view->frame(), (Rect{10, 10, 280, 280}));
}

TEST_F(LayoutConstraintTest, ViewsInSeparateTreesCannotBeRelated) {
    // stray is never added to any tree, so no ancestor is shared with root.
    auto stray = std::make_shared<View>();
    auto c = anchors(*stray).width().constraintEqualTo(anchors(*root).width());
    c->setActive(true);
    // A failed activation reports a failure and leaves the constraint inactive.
    EXPECT_FALSE(c->isActive());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "Unable to activate constraint with anchors that have no common ancestor");
}

// As the toolkit does: taking a view out of the tree ends the constraints that tied it to the rest,
// while those inside the removed subtree stay.
TEST_F(LayoutConstraintTest, RemovingASubtreeEndsOnlyTheConstraintsThatCrossedItsEdge) {
    auto card = add(*root);
    auto icon = add(*card);
    auto crossing = anchors(*card).top().constraintEqualTo(anchors(*root).top(), 50);
    auto inside = anchors(*icon).left().constraintEqualTo(anchors(*card).left(), 5);
    LayoutConstraint::activate({crossing, inside,
                                anchors(*card).left().constraintEqualTo(anchors(*root).left()),
                                anchors(*icon).top().constraintEqualTo(anchors(*card).top(), 5)});
    pinSize(*card, 100, 100);
    pinSize(*icon, 20, 20);
    root->layoutIfNeeded();
    EXPECT_EQ(card->frame(), (Rect{0, 50, 100, 100}));

    // Removal deactivates crossing, which ties card to root, but keeps inside, whose two views
    // both leave with the subtree.
    card->removeFromSuperview();
    EXPECT_FALSE(crossing->isActive());
    EXPECT_TRUE(inside->isActive());

    auto other = std::make_shared<View>(Rect{0, 0, 50, 50});
    other->addSubview(card);
    // Under the new parent, the kept constraint still works and still takes constant changes.
    // icon.x is local to card.
    inside->setConstant(15);
    other->layoutIfNeeded();
    EXPECT_EQ(icon->frame(), (Rect{15, 5, 20, 20}));
}

TEST_F(LayoutConstraintTest, ConstraintsEndWithTheirViews) {
    // Counted relative to the start of the test, since the shared engine may already hold other
    // active constraints.
    const std::size_t before = layout::ConstraintEngine::shared()->activeConstraintCount();
    auto view = add(*root);
    auto width = anchors(*view).width().constraintEqualTo(anchors(*root).width(), -20);
    LayoutConstraint::activate({width, anchors(*view).left().constraintEqualTo(anchors(*root).left())});
    EXPECT_EQ(layout::ConstraintEngine::shared()->activeConstraintCount(), before + 2);
    view->removeFromSuperview();
    view.reset();
    // The test's shared_ptr keeps the constraint object alive after its view is gone, yet it
    // reports inactive and no longer counts in the engine.
    EXPECT_FALSE(width->isActive());
    EXPECT_EQ(layout::ConstraintEngine::shared()->activeConstraintCount(), before);
    root->layoutIfNeeded();
}

TEST_F(LayoutConstraintTest, LayoutFrameIgnoresTheTransform) {
    auto view = add(*root);
    // Layout sets bounds and center. The transform is then applied on top of them when the frame
    // is reported.
    view->setTransform(Transform::scale(2, 2));
    LayoutConstraint::activate({anchors(*view).left().constraintEqualTo(anchors(*root).left(), 100),
                                anchors(*view).top().constraintEqualTo(anchors(*root).top(), 100)});
    pinSize(*view, 40, 20);
    root->layoutIfNeeded();
    EXPECT_EQ(view->bounds().size, (Size{40, 20}));
    // center = (100 + 40 / 2, 100 + 20 / 2) = (120, 110). The frame is the scaled 80 x 40 box
    // around that centre, starting at (80, 90).
    EXPECT_EQ(view->center(), (Point{120, 110}));
    EXPECT_EQ(view->frame(), (Rect{80, 90, 80, 40}));
}

TEST_F(LayoutConstraintTest, APassWithNothingChangedDoesNoSolverWork) {
    auto view = add(*root);
    auto left = anchors(*view).left().constraintEqualTo(anchors(*root).left(), 10);
    LayoutConstraint::activate({left, anchors(*view).top().constraintEqualTo(anchors(*root).top())});
    pinSize(*view, 10, 10);
    root->layoutIfNeeded();
    const auto settled = statistics();

    // Marking views as needing layout without changing any constraint costs no rebuild and no
    // solve.
    root->setNeedsLayout();
    view->setNeedsLayout();
    root->layoutIfNeeded();
    EXPECT_EQ(statistics().solves, settled.solves);
    EXPECT_EQ(statistics().builds, settled.builds);

    // One constant change costs exactly one build and one solve on the next pass.
    left->setConstant(20);
    root->layoutIfNeeded();
    EXPECT_EQ(statistics().builds, settled.builds + 1);
    EXPECT_EQ(statistics().solves, settled.solves + 1);
    EXPECT_EQ(view->frame().x(), 20);
}

TEST_F(LayoutConstraintTest, DescriptionNamesBothSidesForLogs) {
    auto view = add(*root);
    // The width is related to the other axis of root, with both a multiplier and a constant, so
    // the description must show each part.
    auto c = anchors(*view).width().constraintEqualTo(anchors(*root).height(), Multiplier{0.5}, -10);
    c->setPriority(750);
    std::string text = c->description();
    // Only fragments are checked: the relation with its multiplier, the other side's attribute
    // with its constant, and the priority after @.
    EXPECT_NE(text.find(".width == 0.5 * View "), std::string::npos) << text;
    EXPECT_NE(text.find(".height - 10 @750"), std::string::npos) << text;
    EXPECT_NE(anchors(*view).height().constraintEqualToConstant(44)->description().find(".height == 44"),
              std::string::npos);
}

}  // namespace
}  // namespace ui
