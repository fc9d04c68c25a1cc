/*
 * Tests modal presentation between view controllers: the order of appearance callbacks, which
 * views sit in the window, refused presentations and their warnings, dismissal of whole chains,
 * work that waits on a dismissal, custom animators, key routing and lazy view loading. Screen
 * writes each lifecycle hook and key press as name.event into a log it shares with the fixture, so
 * tests compare exact orders. The fixture shows root on the phone profile, clears the log and
 * collects log messages into warnings. The static_asserts require controllers to be built only
 * through ui::make, with hooks that cannot be opened from outside.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "testsupport/ClosedControllerHooks.h"
#include "ui/Log.h"
#include "ui/controllers/NavigationController.h"
#include "ui/controllers/TransitionContext.h"
#include "ui/controllers/ViewController.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/hosts/HeadlessHost.h"

namespace ui {
namespace {

using Log = std::vector<std::string>;

// One way to make a controller, as for views: ui::make, which holds the key its constructor asks
// for; and its hooks are its own to call, as its view loads, lays out and its appearance changes.
static_assert(!std::is_constructible_v<ViewController>);
static_assert(!std::is_constructible_v<NavigationController>);
static_assert(!testsupport::OpensControllerHooks<ViewController>);
static_assert(!testsupport::OpensControllerHooks<NavigationController>);

// A controller that writes its lifecycle into a shared log.
class Screen : public ViewController {
public:
    // The MakeKey comes first; ui::make supplies it, and the name and log follow, as the fixture's
    // make passes them.
    Screen(MakeKey key, std::string name, std::shared_ptr<Log> log)
        : ViewController(key), name_(std::move(name)), log_(std::move(log)) {}
    // Heard, then passed up the chain as a controller that does nothing with keys does.
    void pressesBegan(KeyboardHIDUsage key) override {
        log_->push_back(name_ + ".key");
        ViewController::pressesBegan(key);
    }

protected:
    void viewDidLoad() override { log_->push_back(name_ + ".load"); }
    void viewWillAppear(bool) override { log_->push_back(name_ + ".willAppear"); }
    void viewDidAppear(bool) override { log_->push_back(name_ + ".didAppear"); }
    void viewWillDisappear(bool) override { log_->push_back(name_ + ".willDisappear"); }
    void viewDidDisappear(bool) override { log_->push_back(name_ + ".didDisappear"); }

private:
    std::string name_;
    std::shared_ptr<Log> log_;
};

// Even with a name and a log, Screen cannot be built without the key.
static_assert(!std::is_constructible_v<Screen, std::string, std::shared_ptr<Log>>);
static_assert(!testsupport::OpensControllerHooks<Screen>);

class Presentation : public ::testing::Test {
protected:
    void SetUp() override {
        // Root's load and appearance entries are cleared right after it is shown, so each test's
        // log starts empty.
        root = make("root");
        host.show(root);
        log->clear();
    }
    std::shared_ptr<Screen> make(const std::string& name) { return ui::make<Screen>(name, log); }
    // Checks isViewLoaded first so this test helper never loads a view; view() would load it and
    // call viewDidLoad.
    bool inWindow(const std::shared_ptr<Screen>& s) const {
        return s->isViewLoaded() && s->viewIfLoaded()->window() == host.window().get();
    }

    HeadlessHost host{DeviceProfile::phone()};
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::shared_ptr<Screen> root;
    std::vector<std::string> warnings;
    // While the fixture lives, log messages go into warnings instead of the usual sink, so tests
    // can count them.
    foundation::ScopedReplacement<LogSink> sink_{logSinkSlot(),
                                                 [this](std::string_view m) { warnings.emplace_back(m); }};
};

TEST_F(Presentation, FullScreenCoversThePresenterInOrder) {
    auto a = make("a");
    int completions = 0;
    root->present(a, true, [&] { ++completions; });
    // One second covers the default slide.
    host.advance(1);  // the slide
    EXPECT_EQ(*log,
              (Log{"a.load", "root.willDisappear", "a.willAppear", "root.didDisappear", "a.didAppear"}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(root->presentedViewController(), a);
    EXPECT_EQ(a->presentingViewController(), root.get());
    EXPECT_TRUE(inWindow(a));
    EXPECT_FALSE(inWindow(root));
    EXPECT_EQ(a->view()->frame(), host.window()->bounds());
    EXPECT_EQ(a->view()->safeAreaInsets(), (EdgeInsets{47, 0, 34, 0}));

    log->clear();
    a->dismiss(true, [&] { ++completions; });
    host.advance(1);
    EXPECT_EQ(*log, (Log{"a.willDisappear", "root.willAppear", "a.didDisappear", "root.didAppear"}));
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(a->presentingViewController(), nullptr);
    EXPECT_TRUE(inWindow(root));
    EXPECT_FALSE(inWindow(a));
}

TEST_F(Presentation, OverFullScreenKeepsThePresenterShownAndAppeared) {
    auto popup = make("popup");
    popup->setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    root->present(popup, false);
    // overFullScreen leaves root in the window, so root gets no disappearance callbacks.
    EXPECT_EQ(*log, (Log{"popup.load", "popup.willAppear", "popup.didAppear"}));
    EXPECT_TRUE(inWindow(root));
    // The popup's view is placed last, on top of the window's subviews.
    EXPECT_EQ(host.window()->subviews().back(), popup->view());
    log->clear();
    // Dismiss on the presenter removes what it presents.
    root->dismiss(false);
    EXPECT_EQ(*log, (Log{"popup.willDisappear", "popup.didDisappear"}));
}

TEST_F(Presentation, PresentingWhilePresentingIsRefusedWithAWarningAndNoCompletion) {
    auto a = make("a"), b = make("b");
    root->present(a, false);
    bool completed = false;
    // Refused: the completion is dropped, b's view is never loaded and exactly one warning is
    // logged.
    root->present(b, false, [&] { completed = true; });
    EXPECT_FALSE(completed);
    EXPECT_EQ(root->presentedViewController(), a);
    EXPECT_FALSE(b->isViewLoaded());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("which is already presenting"), std::string::npos);
}

TEST_F(Presentation, PresentingFromAControllerOutsideTheWindowIsRefused) {
    auto loose = make("loose"), a = make("a");
    bool completed = false;
    // loose was never shown, so it has no window to present in.
    loose->present(a, false, [&] { completed = true; });
    EXPECT_FALSE(completed);
    EXPECT_EQ(loose->presentedViewController(), nullptr);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(Presentation, DismissingFromTheBottomRemovesTheWholeChainAtOnce) {
    auto a = make("a"), b = make("b"), c = make("c");
    // c is overFullScreen, so b stays in the window under it, while b fully covers a.
    c->setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    root->present(a, false);
    a->present(b, false);
    b->present(c, false);
    EXPECT_TRUE(inWindow(b));  // under the popup-like c
    EXPECT_FALSE(inWindow(a));
    std::weak_ptr<Screen> weakA = a, weakB = b, weakC = c;
    // The test drops its own references; the expired weak pointers afterwards show that the chain
    // held the screens and let them go.
    a.reset(), b.reset(), c.reset();
    log->clear();
    int completions = 0;
    root->dismiss(true, [&] { ++completions; });
    host.advance(1);
    EXPECT_EQ(completions, 1);
    // Shown ones leave (top first), covered ones were gone already; the root comes back.
    EXPECT_EQ(*log, (Log{"c.willDisappear", "b.willDisappear", "root.willAppear", "c.didDisappear",
                         "b.didDisappear", "root.didAppear"}));
    EXPECT_EQ(root->presentedViewController(), nullptr);
    // Only root's view remains in the window.
    EXPECT_EQ(host.window()->subviews().size(), 1u);
    EXPECT_TRUE(inWindow(root));
    EXPECT_TRUE(weakA.expired());
    EXPECT_TRUE(weakB.expired());
    EXPECT_TRUE(weakC.expired());
}

TEST_F(Presentation, WhatWaitsForADismissalRunsOnceItHasFinishedAfterItsCompletion) {
    auto a = make("a"), b = make("b");
    Log order;
    // a is not being dismissed, so the closure runs during the call.
    a->afterDismissal([&] { order.push_back("at once"); });
    EXPECT_EQ(order, Log{"at once"}) << "nothing takes it away: nothing to wait for";

    root->present(a, false);
    a->present(b, false);
    // Dismissing from root marks every screen in the chain as being dismissed at once.
    root->dismiss(true, [&] { order.push_back("completion"); });
    ASSERT_TRUE(a->isBeingDismissed());
    ASSERT_TRUE(b->isBeingDismissed());
    a->afterDismissal([&] { order.push_back("a"); });
    // b's closure checks that the dismissal has fully finished by the time it runs.
    b->afterDismissal([&] {
        order.push_back(root->presentedViewController() || b->isBeingDismissed() ? "b too early" : "b");
    });
    host.advance(0.1);
    EXPECT_EQ(order, Log{"at once"}) << "the screens are still sliding away";
    host.advance(1);
    EXPECT_EQ(order, (Log{"at once", "completion", "a", "b"}));

    // Presenting again and dismissing without animation must not rerun the closures already used.
    root->present(a, false);
    root->dismiss(false);
    EXPECT_EQ(order.size(), 4u) << "each runs once";
}

TEST_F(Presentation, DismissOnAMiddlePresenterKeepsItAndRemovesWhatItPresents) {
    auto a = make("a"), b = make("b");
    root->present(a, false);
    a->present(b, false);
    // Dismiss on a presenter that presents something removes only what it presents and keeps a
    // itself.
    a->dismiss(false);
    EXPECT_EQ(root->presentedViewController(), a);
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_TRUE(inWindow(a));
    b->dismiss(false);  // no longer presented: nothing happens
    EXPECT_EQ(root->presentedViewController(), a);
}

TEST_F(Presentation, AChildPresentsThroughItsTopmostAncestor) {
    auto child = make("child"), a = make("a");
    // The child is embedded the usual way: addChild, then add its view, then didMoveToParent.
    root->addChild(child);
    root->view()->addSubview(child->view());
    child->didMoveToParent(root.get());
    // The presentation goes through root, the topmost ancestor, yet the child also reports a as
    // presented.
    child->present(a, false);
    EXPECT_EQ(root->presentedViewController(), a);
    EXPECT_EQ(child->presentedViewController(), a);
    EXPECT_EQ(a->presentingViewController(), root.get());
    // The child's dismiss also reaches root's presentation.
    child->dismiss(false);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(Presentation, ChildrenAppearWithTheirParentOrWhenAddedToAShownParent) {
    auto child = make("child");
    root->addChild(child);
    root->view()->addSubview(child->view());
    child->didMoveToParent(root.get());
    // A child added to a parent already shown loads and appears at once.
    EXPECT_EQ(*log, (Log{"child.load", "child.willAppear", "child.didAppear"}));
    log->clear();
    auto a = make("a");
    root->present(a, false);
    // The child's callbacks follow its parent's in each phase.
    EXPECT_EQ(*log, (Log{"a.load", "root.willDisappear", "child.willDisappear", "a.willAppear",
                         "root.didDisappear", "child.didDisappear", "a.didAppear"}));
    log->clear();
    root->dismiss(false);
    // Removal order: willMoveToParent(nullptr), take the view out, removeFromParent; the child
    // then disappears.
    child->willMoveToParent(nullptr);
    child->view()->removeFromSuperview();
    child->removeFromParent();
    EXPECT_EQ(*log, (Log{"a.willDisappear", "root.willAppear", "child.willAppear", "a.didDisappear",
                         "root.didAppear", "child.didAppear", "child.willDisappear", "child.didDisappear"}));
}

// An animator that finishes only when told to.
struct HeldAnimator : AnimatedTransitioning {
    // The context is held so the test can complete the transition whenever it chooses.
    std::shared_ptr<TransitionContext> context;
    bool ended = false;
    double transitionDuration(const TransitionContext*) const override { return 0.3; }
    void animateTransition(TransitionContext& c) override { context = c.shared_from_this(); }
    // Set when the context reports the end, which the test expects after completeTransition.
    void animationEnded(bool) override { ended = true; }
};

struct Delegate : TransitioningDelegate {
    // The delegate returns the same animators each time, so the test can reach the contexts they
    // hold.
    std::shared_ptr<HeldAnimator> presenting = std::make_shared<HeldAnimator>();
    std::shared_ptr<HeldAnimator> dismissing = std::make_shared<HeldAnimator>();
    std::shared_ptr<AnimatedTransitioning> animationControllerForPresented(
        const std::shared_ptr<ViewController>&, const std::shared_ptr<ViewController>&,
        const std::shared_ptr<ViewController>&) override {
        return presenting;
    }
    std::shared_ptr<AnimatedTransitioning> animationControllerForDismissed(
        const std::shared_ptr<ViewController>&) override {
        return dismissing;
    }
};

TEST_F(Presentation, CustomTransitionsRunTheirAnimatorAndTouchesWaitForThem) {
    auto delegate = std::make_shared<Delegate>();
    auto a = make("a");
    a->setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    a->setTransitioningDelegate(delegate);
    auto button = std::make_shared<Button>(Rect{0, 300, 390, 100});
    int taps = 0;
    auto tapped = button->addAction(ControlEvents::touchUpInside, [&](Control&, const Event*) { ++taps; });
    a->view()->addSubview(button);
    bool completed = false;
    root->present(a, true, [&] { completed = true; });

    auto& context = delegate->presenting->context;
    ASSERT_TRUE(context);
    EXPECT_TRUE(context->isPresenting());
    EXPECT_TRUE(context->isAnimated());
    EXPECT_EQ(context->toViewController(), a);
    EXPECT_EQ(context->fromViewController(), root);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(a->isBeingPresented());
    EXPECT_EQ(log->back(), "a.willAppear");
    // The centre of the button (0, 300, 390, 100); the tap is dropped while a transition is
    // unfinished.
    host.tap({195, 350});
    EXPECT_EQ(taps, 0);  // ignored while the transition runs

    // Completing the context runs the completion, animationEnded and didAppear before it returns.
    context->completeTransition(true);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(delegate->presenting->ended);
    EXPECT_EQ(log->back(), "a.didAppear");
    host.tap({195, 350});
    EXPECT_EQ(taps, 1);

    completed = false;
    a->dismiss(true, [&] { completed = true; });
    auto& out = delegate->dismissing->context;
    ASSERT_TRUE(out);
    EXPECT_FALSE(out->isPresenting());
    EXPECT_EQ(out->fromViewController(), a);
    // The dismissed view stays in the window until the animator completes.
    EXPECT_TRUE(inWindow(a));
    EXPECT_FALSE(completed);
    out->completeTransition(true);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(inWindow(a));
}

TEST_F(Presentation, AKeyGoesToTheFrontmostControllerAndNeverToTheOnesItCovers) {
    // With nothing presented, the key reaches root.
    host.keyDown(KeyboardHIDUsage::keyboardEscape);
    EXPECT_EQ(*log, Log{"root.key"});

    auto popup = make("popup"), page = make("page");
    popup->setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    root->present(popup, false);
    // The page is presented animated over the popup, so the next key arrives mid-transition.
    popup->present(page, true);
    log->clear();
    host.keyDown(KeyboardHIDUsage::keyboardEscape);
    EXPECT_TRUE(log->empty()) << "ignored while the page slides in";
    host.advance(1);
    log->clear();
    host.keyDown(KeyboardHIDUsage::keyboardEscape);
    EXPECT_EQ(*log, Log{"page.key"}) << "up the page's chain to the window, past neither presenter";

    auto label = std::make_shared<Label>("in the page");
    page->view()->addSubview(label);
    log->clear();
    // Sent straight to a view in the page, the key reaches the page's controller.
    label->pressesBegan(KeyboardHIDUsage::keyboardEscape);
    EXPECT_EQ(*log, Log{"page.key"}) << "a view passes a key to its controller";
}

TEST_F(Presentation, TheTransitioningDelegateIsHeldWeakly) {
    auto a = make("a");
    auto delegate = std::make_shared<Delegate>();
    // The getter returns the delegate only while something else owns it.
    a->setTransitioningDelegate(delegate);
    EXPECT_EQ(a->transitioningDelegate(), delegate);
    delegate.reset();
    EXPECT_EQ(a->transitioningDelegate(), nullptr);
    // With the delegate gone, the default slide runs instead of the held animators.
    root->present(a, true);  // the default slide
    host.advance(1);
    EXPECT_EQ(log->back(), "a.didAppear");
}

TEST_F(Presentation, ViewLoadsOnceOnFirstUse) {
    auto a = make("a");
    EXPECT_FALSE(a->isViewLoaded());
    // view() loads on first use and returns the same view afterwards; viewDidLoad runs once.
    auto view = a->view();
    EXPECT_EQ(a->view(), view);
    EXPECT_EQ(*log, (Log{"a.load"}));
    EXPECT_EQ(view->viewController(), a.get());
}

}  // namespace
}  // namespace ui
