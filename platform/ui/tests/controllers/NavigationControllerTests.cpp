/*
 * Tests the navigation controller's interactive pop gesture: an edge swipe that goes far enough or
 * fast enough pops the top of a two-screen stack, and anything else leaves the stack as it was.
 * The fixture builds the stack root, second and shows it. swipe moves the touch frame by frame and
 * rests before lifting, so only the distance at release counts, while host.drag makes a quicker
 * stroke. Other tests check that a swipe cancels a button's touch beneath it and that the
 * recognizer's delegate can refuse it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/controllers/NavigationController.h"
#include "ui/controls/Button.h"
#include "ui/hosts/HeadlessHost.h"

namespace ui {
namespace {

// A navigation stack of two plain screens shown on a 390-point-wide phone.
class NavigationFixture : public testing::Test {
protected:
    NavigationFixture() {
        // The stack is set without animation before the host shows it, so every test starts
        // settled with second on top.
        navigation->setViewControllers({root, second}, false);
        host.show(navigation);
    }

    // Down at the left edge, out to `farthest`, back to `release`, in frames of 1/60 s.
    void swipe(double farthest, double release, double y = 400) {
        host.touchDown({4, y});
        for (int i = 1; i <= 10; ++i) {
            host.touchMove({4 + (farthest - 4) * i / 10, y});
            host.advance(1.0 / 60);
        }
        for (int i = 1; i <= 30; ++i) {
            host.touchMove({farthest + (release - farthest) * i / 30, y});
            host.advance(1.0 / 60);
        }
        host.advance(0.2);  // come to rest before lifting: no flick
        host.touchUp({release, y});
    }

    HeadlessHost host;
    std::shared_ptr<NavigationController> navigation = ui::make<NavigationController>();
    std::shared_ptr<ViewController> root = ui::make<ViewController>();
    std::shared_ptr<ViewController> second = ui::make<ViewController>();
};

TEST_F(NavigationFixture, ASwipeFromTheLeftEdgePopsTheTopScreen) {
    EXPECT_EQ(navigation->interactivePopGestureRecognizer()->view(), navigation->view().get());
    // 250 is past a third of the 390-point width, so the release pops.
    swipe(250, 250);
    EXPECT_EQ(navigation->topViewController(), root);
    EXPECT_EQ(second->viewIfLoaded()->superview(), nullptr);
    EXPECT_EQ(root->view()->superview(), navigation->view().get());

    // With only the root left there is nothing to pop.
    swipe(250, 250);  // the root stays
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(NavigationFixture, OnlyASwipeThatGoesFarOrFastPops) {
    struct Case {
        const char* name;
        Point from, to;
        bool pops;
    };
    const Case cases[] = {
        {"a flick", {4, 400}, {104, 400}, true},  // 100 points in 10 frames: 600 points a second
        {"short and slow", {4, 400}, {64, 400}, false},
        {"from the middle", {150, 400}, {350, 400}, false},
        {"along the edge", {4, 300}, {14, 600}, false},
    };
    for (const auto& c : cases) {
        // Each case restores the two-screen stack, since a pop in an earlier case changes it.
        navigation->setViewControllers({root, second}, false);
        host.drag(c.from, c.to);
        EXPECT_EQ(navigation->topViewController(), c.pops ? root : second) << c.name;
    }

    navigation->setViewControllers({root, second}, false);
    swipe(250, 40);  // out past a third, then brought back
    EXPECT_EQ(navigation->topViewController(), second);
}

TEST_F(NavigationFixture, ASwipeCancelsTheTouchOfAButtonUnderIt) {
    auto button = std::make_shared<Button>();
    button->setFrame({0, 380, 120, 40});
    int taps = 0;
    auto tapped = button->addAction(ControlEvents::touchUpInside, [&](Control&, const Event*) { ++taps; });
    second->view()->addSubview(button);
    // The drag starts at (4, 400), inside the button's frame (0 to 120, 380 to 420), so the button
    // receives the touch before the swipe takes it.
    host.drag({4, 400}, {104, 400});
    EXPECT_EQ(navigation->topViewController(), root);
    EXPECT_EQ(taps, 0);
}

TEST_F(NavigationFixture, TheDelegateMayRefuseTheSwipe) {
    struct Refusing : GestureRecognizerDelegate {
        bool gestureRecognizerShouldBegin(GestureRecognizer&) override { return false; }
    };
    auto refusing = std::make_shared<Refusing>();
    // The local shared_ptr keeps the delegate alive for the rest of the test.
    navigation->interactivePopGestureRecognizer()->setDelegate(refusing);
    host.drag({4, 400}, {200, 400});
    EXPECT_EQ(navigation->topViewController(), second);
}

}  // namespace
}  // namespace ui
