/*
 * Tests the slide that a presentation or dismissal runs when no animator is supplied, and a spring
 * transition supplied through a transitioning delegate, all driven by the headless host's clock.
 * Each test presents from the fixture's root, which SetUp shows. It then steps time with advance
 * and reads the presentation layer to see where the animation stands, while the model values
 * already hold their final state. Completion callbacks, window membership and isTransitioning show
 * when a transition has ended.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ui/animation/ViewAnimation.h"
#include "ui/controllers/TransitioningDelegate.h"
#include "ui/controllers/ViewController.h"
#include "ui/controls/Control.h"
#include "ui/hosts/HeadlessHost.h"

namespace ui {
namespace {

class DefaultTransition : public ::testing::Test {
protected:
    void SetUp() override { host.show(root); }
    // Reads the on-screen frame from the presentation layer, not the model frame, which is already
    // final mid-animation; the view must already be loaded, since viewIfLoaded is dereferenced.
    double shownY(const ViewController& c) const {
        return Layer::frameOf(c.viewIfLoaded()->layer().presentation()).y();
    }
    // On this flat profile the tests expect an animated presentation to start with the screen's
    // top at y 844.
    HeadlessHost host{DeviceProfile::flat()};
    std::shared_ptr<ViewController> root = ui::make<ViewController>();
};

TEST_F(DefaultTransition, AnAnimatedPresentationSlidesUpFromBelow) {
    auto screen = ui::make<ViewController>();
    bool done = false;
    // The model frame is set at once, and only the presentation layer starts below, so the checks
    // that follow can see the slide in progress.
    root->present(screen, true, [&] { done = true; });
    EXPECT_EQ(screen->view()->frame(), host.window()->bounds());  // the model is in place
    EXPECT_EQ(shownY(*screen), 844);
    EXPECT_TRUE(host.window()->isTransitioning());
    // Steps of 0.1 + 0.1 + 0.31 = 0.51 s cover the whole slide; after the first 0.2 s it is still
    // running and unfinished.
    host.advance(0.1);
    double early = shownY(*screen);
    host.advance(0.1);
    double later = shownY(*screen);
    EXPECT_LT(early, 844);
    EXPECT_LT(later, early);
    EXPECT_GT(later, 0);
    EXPECT_FALSE(done);
    EXPECT_TRUE(root->view()->window());  // the presenter stays until it is covered
    host.advance(0.31);
    EXPECT_TRUE(done);
    EXPECT_EQ(shownY(*screen), 0);
    EXPECT_FALSE(root->view()->window());
    EXPECT_FALSE(host.window()->isTransitioning());
}

TEST_F(DefaultTransition, AnAnimatedDismissalSlidesDown) {
    auto screen = ui::make<ViewController>();
    // Presented without animation, so the dismissal starts from a settled state.
    root->present(screen, false);
    bool done = false;
    screen->dismiss(true, [&] { done = true; });
    EXPECT_TRUE(root->view()->window());  // back underneath at once
    host.advance(0.25);
    EXPECT_GT(shownY(*screen), 0);
    EXPECT_FALSE(done);
    // 0.25 + 0.26 = 0.51 s, the same span that finishes a presentation.
    host.advance(0.26);
    EXPECT_TRUE(done);
    EXPECT_FALSE(screen->view()->window());
}

// While a dismissed screen slides away, what it has uncovered lies still: a tap there ends the
// slide at once and reaches its target; a tap on the sliding screen is ignored as before.
TEST_F(DefaultTransition, ATapOnWhatNoLongerMovesEndsTheDismissalAndReachesItsTarget) {
    auto button = std::make_shared<Control>();
    button->setFrame({20, 100, 200, 60});
    int taps = 0;
    auto action = button->addAction(ControlEvents::touchUpInside, [&](Control&, const Event*) { ++taps; });
    root->view()->addSubview(button);
    auto screen = ui::make<ViewController>();
    root->present(screen, false);
    bool done = false;
    screen->dismiss(true, [&] { done = true; });

    // After 0.03 s the screen's top is still above y 100, the button's top edge (frame 100 to
    // 160), so a tap at y 130 lands on the sliding screen.
    host.advance(0.03);
    double top = shownY(*screen);
    ASSERT_LT(top, 100) << "the sliding screen still covers the button";
    host.tap(Point{120, 130});
    EXPECT_EQ(taps, 0) << "under the sliding screen the tap is ignored";
    EXPECT_FALSE(done);

    // After 0.2 s in all, the top is past y 160, the button's bottom edge, so y 130 is uncovered;
    // top + 10 still hits the sliding screen.
    host.advance(0.17);
    top = shownY(*screen);
    ASSERT_GT(top, 160);
    ASSERT_LT(top, 844);
    host.tap(Point{120, top + 10});
    EXPECT_FALSE(done) << "a tap on the part still sliding is ignored";
    host.tap(Point{120, 130});
    EXPECT_TRUE(done) << "the tap ended the dismissal";
    EXPECT_EQ(taps, 1) << "and reached the button";
    EXPECT_FALSE(screen->view()->window());
    EXPECT_FALSE(host.window()->isTransitioning());
}

TEST_F(DefaultTransition, WithoutAnimationItCompletesAtOnce) {
    auto screen = ui::make<ViewController>();
    bool done = false;
    root->present(screen, false, [&] { done = true; });
    EXPECT_TRUE(done);
    // An unanimated presentation leaves no presentation layer behind: nothing is in flight.
    EXPECT_FALSE(screen->view()->layer().hasPresentation());
}

// A popup-like transition: the whole view fades while its content scales, on a spring that
// overshoots on the way in (damping 0.6, 0.35 s) and not on the way out (damping 1, 0.25 s).
struct SpringTransition : AnimatedTransitioning {
    // Picks the direction: which view moves, the starting values and the spring's settings.
    bool presenting;
    explicit SpringTransition(bool presenting) : presenting(presenting) {}
    double transitionDuration(const TransitionContext*) const override { return presenting ? 0.35 : 0.25; }
    void animateTransition(TransitionContext& context) override {
        auto view = presenting ? context.toView() : context.fromView();
        // The moving view must have at least one subview; both tests using this transition add
        // one.
        auto& content = view->subviews().front();
        // Starting values are set before animate, so the animation runs from them to the values
        // set in its block.
        content->setTransform(presenting ? Transform::scale(0.5) : Transform{});
        view->setAlpha(presenting ? 0 : 1);
        // Keeps the context alive until the completion closure runs, since that closure outlives
        // this call.
        auto keep = context.shared_from_this();
        // Duration is zero when the context is not animated; the unanimated test expects the end
        // values and completion at once.
        ViewAnimation::animate(
            context.isAnimated() ? transitionDuration(&context) : 0, 0, presenting ? 0.6 : 1.0, 0.5, {},
            [&] {
                content->setTransform(presenting ? Transform{} : Transform::scale(0.75));
                view->setAlpha(presenting ? 1 : 0);
            },
            [keep](bool) { keep->completeTransition(true); });
    }
};

// Hands out a new SpringTransition for each request: a presenting one for presentation and a
// dismissing one for dismissal.
struct SpringDelegate : TransitioningDelegate {
    std::shared_ptr<AnimatedTransitioning> animationControllerForPresented(
        const std::shared_ptr<ViewController>&, const std::shared_ptr<ViewController>&,
        const std::shared_ptr<ViewController>&) override {
        return std::make_shared<SpringTransition>(true);
    }
    std::shared_ptr<AnimatedTransitioning> animationControllerForDismissed(
        const std::shared_ptr<ViewController>&) override {
        return std::make_shared<SpringTransition>(false);
    }
};

TEST_F(DefaultTransition, CustomTransitionsRunTheirSpringsOnTheClock) {
    auto delegate = std::make_shared<SpringDelegate>();
    auto popup = ui::make<ViewController>();
    popup->setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    popup->setTransitioningDelegate(delegate);
    auto content = std::make_shared<View>(Rect{35, 222, 320, 400});
    popup->view()->addSubview(content);
    auto shownScale = [&] { return content->layer().presentation().transform.a; };
    auto shownAlpha = [&] { return popup->view()->layer().presentation().opacity; };

    bool presented = false;
    root->present(popup, true, [&] { presented = true; });
    double peak = 0;
    // Steps one 1/60 s frame at a time until the completion fires; the clock bound keeps a
    // transition that never completes from looping forever.
    while (!presented && host.clock().now() < 1e10) {
        host.advance(1.0 / 60);
        peak = std::max(peak, shownScale());
        EXPECT_LE(shownAlpha(), 1);
    }
    // The 0.6 damping makes the scale pass 1 before it settles.
    EXPECT_GT(peak, 1.01);  // past full size on the way in
    EXPECT_EQ(shownScale(), 1);
    EXPECT_EQ(shownAlpha(), 1);

    bool dismissed = false;
    popup->dismiss(true, [&] { dismissed = true; });
    double lastScale = 1, lastAlpha = 1;
    int frames = 0;
    // Gives up after 60 frames, one second. The break skips the checks once the popup has been
    // removed.
    while (!dismissed && frames++ < 60) {
        host.advance(1.0 / 60);
        if (dismissed) break;
        // With damping 1 the scale and alpha only fall and never dip below 0.75; the 1e-12
        // allowance absorbs floating-point error.
        EXPECT_LE(shownScale(), lastScale + 1e-12);
        EXPECT_GE(shownScale(), 0.75 - 1e-12);
        EXPECT_LE(shownAlpha(), lastAlpha + 1e-12);
        lastScale = shownScale(), lastAlpha = shownAlpha();
    }
    EXPECT_TRUE(dismissed);
    // 0.25 s is 15 frames of 1/60 s; one more frame is allowed.
    EXPECT_LE(frames, 16);  // 0.25 s
    EXPECT_FALSE(popup->view()->window());
    // After removal, the model keeps the values the animation ended on.
    EXPECT_EQ(content->transform(), Transform::scale(0.75));
    EXPECT_EQ(popup->view()->alpha(), 0);
}

TEST_F(DefaultTransition, AnUnanimatedCustomTransitionCompletesAtOnce) {
    auto delegate = std::make_shared<SpringDelegate>();
    auto popup = ui::make<ViewController>();
    popup->setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    popup->setTransitioningDelegate(delegate);
    // SpringTransition needs a subview to scale.
    popup->view()->addSubview(std::make_shared<View>(Rect{0, 0, 10, 10}));
    bool presented = false;
    root->present(popup, false, [&] { presented = true; });
    EXPECT_TRUE(presented);
    // With zero duration, alpha reaches 1 before present returns.
    EXPECT_EQ(popup->view()->alpha(), 1);
}

}  // namespace
}  // namespace ui
