/*
 * Tests the kit's view helpers one by one: aspect-fit constraints, pinning a title under the safe
 * area, setting up a shadow and its path, and restoring user interaction after a delay. It also
 * covers the key window's safe-area insets and a view whose hit testing can be replaced by a
 * function. Last, it covers a navigation controller that gates its edge-swipe pop and takes its
 * status-bar answers from its top controller. Layout is checked after layoutIfNeeded, and timed
 * steps run on a headless host's clock.
 */
#include <gtest/gtest.h>

#include "fundrel/After.h"
#include "kit/ApplyShadow.h"
#include "kit/BaseNavigationController.h"
#include "kit/EnableUserInteraction.h"
#include "kit/HitTestView.h"
#include "kit/KeyWindowSafeAreaInsets.h"
#include "kit/PinTitle.h"
#include "kit/RatioFit.h"
#include "kit/UpdateShadowPath.h"
#include "testsupport/ScreenGeometry.h"
#include "ui/controllers/ViewController.h"
#include "ui/controls/Label.h"
#include "ui/hosts/HeadlessHost.h"

namespace vistrel {
namespace {

TEST(RatioFit, SquareInATallContainerIsCentredVertically) {
    auto container = std::make_shared<ui::View>(ui::Rect{0, 0, 300, 500});
    auto picture = std::make_shared<ui::View>();
    container->addSubview(picture);
    constrainAspectFit(*picture, *container, 1, 1);
    container->layoutIfNeeded();
    EXPECT_NEAR(picture->frame().x(), 0, 1e-6);
    // A 1:1 picture in a 300 x 500 container is 300 x 300, centred at y = (500 - 300) / 2 = 100.
    EXPECT_NEAR(picture->frame().y(), 100, 1e-6);
    EXPECT_NEAR(picture->frame().width(), 300, 1e-6);
    EXPECT_NEAR(picture->frame().height(), 300, 1e-6);
}

TEST(RatioFit, WideRatioAndMultiplierInAWideContainer) {
    auto container = std::make_shared<ui::View>(ui::Rect{0, 0, 800, 200});
    auto picture = std::make_shared<ui::View>();
    container->addSubview(picture);
    constrainAspectFit(*picture, *container, 0.5, 2);
    container->layoutIfNeeded();
    // At most 400 x 100, ratio 2: 200 x 100, centred.
    EXPECT_NEAR(picture->frame().width(), 200, 1e-6);
    EXPECT_NEAR(picture->frame().height(), 100, 1e-6);
    // Centred: x = (800 - 200) / 2 = 300 and y = (200 - 100) / 2 = 50.
    EXPECT_NEAR(picture->frame().x(), 300, 1e-6);
    EXPECT_NEAR(picture->frame().y(), 50, 1e-6);
}

TEST(PinTitle, TheTitleSitsOnTheSafeTopCentredAcrossTheSafeAreaAtItsHeight) {
    ui::HeadlessHost host{testsupport::phoneProfile()};
    auto screen = ui::make<ui::ViewController>();
    host.show(screen);
    auto title = std::make_shared<ui::Label>("Settings");
    // Adds the title to the view, pinned with height 60 at the top of the safe area; its width
    // stays its intrinsic width.
    pinTitle(*screen->view(), title, 60);
    ASSERT_EQ(title->superview(), screen->view().get());
    screen->view()->layoutIfNeeded();
    EXPECT_NEAR(title->frame().minY(), 47, 1e-6) << "the notch's inset";
    EXPECT_NEAR(title->frame().height(), 60, 1e-6);
    EXPECT_NEAR(title->frame().midX(), 195, 1e-6);
    EXPECT_NEAR(title->frame().width(), title->intrinsicContentSize().width, 1e-6);

    // An inset on one side moves the centre with the safe area, not with the screen.
    screen->setAdditionalSafeAreaInsets({10, 40, 0, 0});
    screen->view()->layoutIfNeeded();
    // The extra top inset of 10 moves the title from 47 to 57. The extra left inset of 40 leaves
    // 350 points of safe width, so the centre is 40 + 175 = 215.
    EXPECT_NEAR(title->frame().minY(), 57, 1e-6);
    EXPECT_NEAR(title->frame().midX(), 40 + (390 - 40) / 2.0, 1e-6);
}

TEST(Shadow, ApplyShadowAndShadowPathFromBounds) {
    auto view = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 40});
    view->layer().setCornerRadius(20);
    applyShadow(*view, ui::Color::black().withAlpha(0.1), 10, 5);
    // The colour's alpha goes into the shadow colour while the layer's shadow opacity stays at 1,
    // and the offset is vertical only.
    EXPECT_EQ(view->layer().shadowOpacity(), 1.0);
    EXPECT_EQ(view->layer().shadowColor(), ui::Color::black().withAlpha(0.1));
    EXPECT_EQ(view->layer().shadowOffset(), (ui::Size{0, 5}));
    EXPECT_EQ(view->layer().shadowRadius(), 10);
    updateShadowPath(*view);
    // The path is the view's bounds rounded with the layer's existing corner radius of 20.
    EXPECT_EQ(view->layer().shadowPath(), ui::Path::roundedRect({0, 0, 100, 40}, 20));
}

TEST(EnableUserInteraction, RestoresAfterTheDelayOnlyWhileTheViewLives) {
    ui::HeadlessHost host;
    auto view = std::make_shared<ui::View>();
    bool was = view->isUserInteractionEnabled();
    view->setUserInteractionEnabled(false);
    fundrel::after(0.5, enableUserInteraction(view, was));
    // At 0.4 s the scheduled step has not run; the next 0.1 s reaches the 0.5 s delay.
    host.advance(0.4);
    EXPECT_FALSE(view->isUserInteractionEnabled());
    host.advance(0.1);
    EXPECT_TRUE(view->isUserInteractionEnabled());

    auto gone = std::make_shared<ui::View>();
    std::weak_ptr<ui::View> weak = gone;
    fundrel::after(0.5, enableUserInteraction(gone, true));
    gone.reset();
    EXPECT_TRUE(weak.expired());  // the scheduled step does not keep it
    // Runs the scheduled step after its view has gone; the test passes if nothing fails.
    host.advance(1);
}

TEST(KeyWindowSafeAreaInsets, ZeroWithoutAKeyWindow) {
    ui::HeadlessHost host;
    // Before show there is no key window, so the insets are zero; after show they are the default
    // host's 47 at the top and 34 at the bottom.
    EXPECT_EQ(keyWindowSafeAreaInsets(), ui::EdgeInsets{});
    host.show(ui::make<ui::ViewController>());
    EXPECT_EQ(keyWindowSafeAreaInsets(), (ui::EdgeInsets{47, 0, 34, 0}));
}

TEST(HitTestView, TheFunctionRoutesTouchesToOrPastTheView) {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 200, 200});
    auto overlay = std::make_shared<HitTestView>();
    overlay->setFrame({0, 0, 200, 200});
    root->addSubview(overlay);
    EXPECT_EQ(root->hitTest({150, 150}, nullptr), overlay);
    overlay->setHitTest([](const HitTestView&, ui::Point p, const ui::Event*) { return p.y < 100; });
    // The function accepts only points with y under 100, so a touch at y 150 falls through to the
    // root.
    EXPECT_EQ(root->hitTest({150, 150}, nullptr), root);
    EXPECT_EQ(root->hitTest({150, 50}, nullptr), overlay);
    // Clearing the function brings back normal hit testing.
    overlay->setHitTest(nullptr);
    EXPECT_EQ(root->hitTest({150, 150}, nullptr), overlay);
}

// Answers false to prefersStatusBarHidden, so tests can tell its answer from the navigation
// controller's default of true.
struct Top : ui::ViewController {
    using ui::ViewController::ViewController;
    bool prefersStatusBarHidden() const override { return false; }
};

TEST(BaseNavigationController, EdgeSwipePopsOnlyWhenAllowed) {
    ui::HeadlessHost host;
    auto navigation =
        ui::make<BaseNavigationController>(std::vector<std::shared_ptr<ui::ViewController>>{ui::make<Top>()});
    host.show(navigation);
    auto& pop = *navigation->interactivePopGestureRecognizer();
    EXPECT_EQ(pop.delegate().get(), static_cast<ui::GestureRecognizerDelegate*>(navigation.get()));
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    // With one controller there is nothing to pop.
    EXPECT_FALSE(pop.shouldBegin());  // one controller

    navigation->pushViewController(ui::make<Top>(), false);
    EXPECT_TRUE(pop.shouldBegin());
    navigation->setSwipeToPopEnabled(false);
    EXPECT_FALSE(pop.shouldBegin());
    navigation->setSwipeToPopEnabled(true);
    // While another controller is presented, the swipe does not begin, even when enabled.
    navigation->present(ui::make<ui::ViewController>(), false);
    EXPECT_FALSE(pop.shouldBegin());
    navigation->dismiss(false);
    EXPECT_TRUE(pop.shouldBegin());

    ui::GestureRecognizer other;
    navigation->setSwipeToPopEnabled(false);
    // The switch only gates the navigation controller's own pop recognizer; any other recognizer
    // may still begin.
    EXPECT_TRUE(navigation->gestureRecognizerShouldBegin(other));
}

TEST(BaseNavigationController, AnswersFromTheTopControllerOrDefaults) {
    auto empty = ui::make<BaseNavigationController>();
    // With no controllers the defaults apply: status bar hidden, no autorotation and home
    // indicator hidden.
    EXPECT_TRUE(empty->prefersStatusBarHidden());
    EXPECT_FALSE(empty->shouldAutorotate());
    // The orientation mask is compared as raw bits.
    EXPECT_EQ(unsigned(empty->supportedInterfaceOrientations()), 30u);
    EXPECT_TRUE(empty->prefersHomeIndicatorAutoHidden());
    auto withTop =
        ui::make<BaseNavigationController>(std::vector<std::shared_ptr<ui::ViewController>>{ui::make<Top>()});
    // With a top controller, its prefersStatusBarHidden answer, false here, is used.
    EXPECT_FALSE(withTop->prefersStatusBarHidden());
}

}  // namespace
}  // namespace vistrel
