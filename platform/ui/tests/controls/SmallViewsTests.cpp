/*
 * Checks PageControl's dot geometry and colours, that it hides itself with a single page, and that
 * ActivityIndicatorView steps its spokes only while animating in a window. dots builds a page
 * control with radius 5, spacing 14 and a 200×40 frame. Each test then changes the page count or
 * progress and reads the geometry, colours or pixels. The indicator test advances a headless host
 * by fractions of ActivityIndicatorView::period.
 */
#include <gtest/gtest.h>

#include <memory>

#include "testsupport/GeometryPrinting.h"
#include "ui/controllers/ViewController.h"
#include "ui/controls/ActivityIndicatorView.h"
#include "ui/controls/PageControl.h"
#include "ui/hosts/HeadlessHost.h"

namespace ui {
namespace {

// Compares each component within 1e-9, because interpolated colours may not match the computed
// expectation exactly.
void expectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-9);
    EXPECT_NEAR(actual.g, expected.g, 1e-9);
    EXPECT_NEAR(actual.b, expected.b, 1e-9);
    EXPECT_NEAR(actual.a, expected.a, 1e-9);
}

// The instruction popup's dots: radius 5, spacing 14, the current one in the tint.
std::shared_ptr<PageControl> dots(int pages) {
    auto control = std::make_shared<PageControl>();
    control->setNumberOfPages(pages);
    control->setDotRadius(5);
    control->setDotSpacing(14);
    control->setTintColor(Color::hex(0x3C9DF0));
    control->setCurrentPageIndicatorTintColor(Color::hex(0x3C9DF0));
    control->setFrame({0, 0, 200, 40});
    return control;
}

TEST(PageControlTest, DotsAreSizedAndPlacedFromTheirRadiusAndSpacing) {
    auto control = dots(3);
    // Three dots of diameter 10 plus two gaps of 14 make 58 points wide and 10 tall.
    EXPECT_EQ(control->intrinsicContentSize(), (Size{3 * 10 + 2 * 14, 10}));
    // The 58-point row is centred in the 200-wide frame, so it runs from 71 to 129. The first
    // centre is then 71 + 5 = 76 and the last 129 − 5 = 124, both at the frame's mid-height, 20.
    EXPECT_EQ(control->dotCenter(0), (Point{100 - 29 + 5, 20}));
    EXPECT_EQ(control->dotCenter(2), (Point{100 + 29 - 5, 20}));
}

TEST(PageControlTest, FractionalProgressSharesTheCurrentColourBetweenNeighbours) {
    auto control = dots(3);
    // Dots other than the current one use the current colour at alpha 0.3, because no page
    // indicator tint has been set yet.
    Color current = Color::hex(0x3C9DF0), other = current.withAlpha(0.3);
    expectColor(control->dotColor(0), current);
    expectColor(control->dotColor(1), other);
    // At progress 0.25, dot 0 keeps 0.75 of the current colour and dot 1 takes 0.25. currentPage
    // stays 0, and 1.6 gives 2. A progress of 7 is held at 2, the last page index.
    control->setProgress(0.25);
    expectColor(control->dotColor(0), other.interpolated(current, 0.75));
    expectColor(control->dotColor(1), other.interpolated(current, 0.25));
    expectColor(control->dotColor(2), other);
    EXPECT_EQ(control->currentPage(), 0);
    control->setProgress(1.6);
    EXPECT_EQ(control->currentPage(), 2);
    control->setProgress(7);
    EXPECT_EQ(control->progress(), 2);
    control->setPageIndicatorTintColor(Color::gray());
    // At progress 2, dot 0 is not the current dot, so it shows the new gray as is.
    expectColor(control->dotColor(0), Color::gray());
}

TEST(PageControlTest, ASinglePageShowsNothing) {
    HeadlessHost host{DeviceProfile::flat()};
    auto screen = ui::make<ViewController>();
    screen->view()->setBackgroundColor(Color::white());
    auto control = dots(1);
    screen->view()->addSubview(control);
    host.show(screen);
    EXPECT_FALSE(control->showsDots());
    // With one page no dot is drawn, so the pixel where a dot would be stays white.
    EXPECT_EQ(host.snapshot().pixel(100, 20), Color::white());
    control->setNumberOfPages(2);
    EXPECT_TRUE(control->showsDots());
    Point dot = control->dotCenter(0);
    EXPECT_NE(host.snapshot().pixel(int(dot.x), int(dot.y)), Color::white());
}

TEST(ActivityIndicatorTest, TurnsOnTheClockWhileAnimatingInAWindow) {
    HeadlessHost host{DeviceProfile::flat()};
    auto screen = ui::make<ViewController>();
    auto spinner = std::make_shared<ActivityIndicatorView>(ActivityIndicatorView::Style::large);
    EXPECT_EQ(spinner->bounds().size, (Size{37, 37}));
    EXPECT_TRUE(spinner->isHidden());
    screen->view()->addSubview(spinner);
    host.show(screen);
    spinner->startAnimating();
    EXPECT_FALSE(spinner->isHidden());
    // After 3/8 of a period the leading spoke is 3, one step per eighth. The extra 0.01 carries
    // the clock past the step boundary.
    host.advance(ActivityIndicatorView::period * 3 / 8 + 0.01);
    EXPECT_EQ(spinner->leadingSpoke(), 3);
    spinner->removeFromSuperview();
    host.advance(1);
    // The spinner left the window, so a whole second passes without a step. Once it is back, one
    // more eighth moves it to 4.
    EXPECT_EQ(spinner->leadingSpoke(), 3);  // no steps outside a window
    screen->view()->addSubview(spinner);
    host.advance(ActivityIndicatorView::period / 8 + 0.01);
    EXPECT_EQ(spinner->leadingSpoke(), 4);
    spinner->stopAnimating();
    EXPECT_TRUE(spinner->isHidden());
    host.advance(1);
    EXPECT_EQ(spinner->leadingSpoke(), 4);  // a stopped spinner steps no more
}

}  // namespace
}  // namespace ui
