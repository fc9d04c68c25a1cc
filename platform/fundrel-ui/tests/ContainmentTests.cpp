/*
 * Tests the containment helpers. fill pins a view to a container's edges with insets.
 * addFullscreenChild and dropFromParent attach and detach a child controller together with its
 * view and appearance state. topPresentedViewController walks a presentation chain.
 */
#include <gtest/gtest.h>

#include "fundrel_ui/Fill.h"
#include "fundrel_ui/ViewControllerContainment.h"
#include "ui/controllers/ViewController.h"
#include "ui/hosts/HeadlessHost.h"

namespace fundrel_ui {
namespace {

TEST(Fill, PinsTheFourEdgesWithInsets) {
    auto container = std::make_shared<ui::View>(ui::Rect{0, 0, 300, 200});
    auto view = std::make_shared<ui::View>();
    fill(view, *container, {10, 20, 30, 40});
    container->layoutIfNeeded();
    EXPECT_EQ(view->superview(), container.get());
    // Insets read top, left, bottom, right. That gives x 20, y 10, width 300 - 20 - 40 = 240 and
    // height 200 - 10 - 30 = 160.
    EXPECT_EQ(view->frame(), (ui::Rect{20, 10, 240, 160}));
    container->setFrame({0, 0, 400, 100});
    container->layoutIfNeeded();
    // The pins follow a resize of the container: width 400 - 60 = 340 and height 100 - 40 = 60.
    EXPECT_EQ(view->frame(), (ui::Rect{20, 10, 340, 60}));
}

TEST(Containment, FullscreenChildFillsAndDropFromParentTakesItOut) {
    ui::HeadlessHost host;
    auto parent = ui::make<ui::ViewController>();
    host.show(parent);
    auto child = ui::make<ui::ViewController>();
    addFullscreenChild(*parent, child);
    host.runUntilIdle();
    EXPECT_EQ(child->parent(), parent.get());
    EXPECT_EQ(child->view()->superview(), parent->view().get());
    EXPECT_EQ(child->view()->frame(), parent->view()->bounds());
    EXPECT_EQ(child->appearance(), ui::ViewController::Appearance::appeared);

    dropFromParent(*child);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_TRUE(parent->children().empty());
    EXPECT_EQ(child->view()->superview(), nullptr);
    EXPECT_EQ(child->appearance(), ui::ViewController::Appearance::disappeared);
    dropFromParent(*child);  // no parent: nothing happens
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(Containment, TopPresentedIsTheTopOfTheChainOrItself) {
    ui::HeadlessHost host;
    auto root = ui::make<ui::ViewController>();
    host.show(root);
    EXPECT_EQ(topPresentedViewController(*root), root);
    auto a = ui::make<ui::ViewController>(), b = ui::make<ui::ViewController>();
    root->present(a, false);
    a->present(b, false);
    host.runUntilIdle();
    // Starting from any controller in the chain gives the last presented one. A controller that
    // presents nothing gives itself.
    EXPECT_EQ(topPresentedViewController(*root), b);
    EXPECT_EQ(topPresentedViewController(*a), b);
    EXPECT_EQ(topPresentedViewController(*b), b);
}

}  // namespace
}  // namespace fundrel_ui
