/*
 * Tests the kit's base controllers. Compile-time checks show they can be made only through
 * ui::make and keep their hooks protected. Runtime tests cover appearance tracking with a
 * first-appearance hook that runs once, ownership of a strong transitioning delegate, and how the
 * container forwards its root's answers and embeds the root. Tests that present run in a headless
 * host, whose advance() moves animations along.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "kit/BaseContainerController.h"
#include "kit/BaseNavigationController.h"
#include "kit/BaseViewController.h"
#include "kit/Popup.h"
#include "testsupport/ClosedControllerHooks.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/views/View.h"

namespace vistrel {
namespace {

// The kit's controllers are made with ui::make alone and keep the toolkit's hooks protected.
static_assert(!std::is_constructible_v<BaseViewController>);
static_assert(!std::is_constructible_v<BaseContainerController, std::shared_ptr<ui::ViewController>>);
static_assert(!std::is_constructible_v<BaseNavigationController>);
static_assert(!std::is_constructible_v<Popup, Popup::ContentSize>);
static_assert(!testsupport::OpensControllerHooks<BaseViewController>);
static_assert(!testsupport::OpensControllerHooks<BaseContainerController>);
static_assert(!testsupport::OpensControllerHooks<BaseNavigationController>);
static_assert(!testsupport::OpensControllerHooks<Popup>);

// A test screen that logs its hook calls in order; onFirstAppear lets a test act from inside the
// first-appearance hook.
struct Screen : BaseViewController {
    using BaseViewController::BaseViewController;
    std::vector<std::string> log;
    std::function<void()> onFirstAppear;
    void viewDidFirstAppear(bool animated) override {
        log.push_back(std::string("first:") + (animated ? "animated" : "still"));
        if (onFirstAppear) onFirstAppear();
    }

protected:
    void viewDidAppear(bool animated) override {
        // Logged before the base runs, so didAppear always comes before first: in the log.
        log.push_back("didAppear");
        BaseViewController::viewDidAppear(animated);
    }
    void viewWillDisappear(bool animated) override {
        BaseViewController::viewWillDisappear(animated);
        // Logged after the base runs, so it shows appeared_ already cleared.
        log.push_back(std::string("willDisappear:") + (isAppeared() ? "appeared" : "not"));
    }
};

// A new controller is modal, hides the status bar and home indicator, and has not appeared.
TEST(BaseViewController, AnswersAndModality) {
    auto screen = ui::make<Screen>();
    EXPECT_TRUE(screen->isModalInPresentation());
    EXPECT_TRUE(screen->prefersStatusBarHidden());
    EXPECT_TRUE(screen->prefersHomeIndicatorAutoHidden());
    EXPECT_EQ(unsigned(screen->supportedInterfaceOrientations()), 6u);
    EXPECT_FALSE(screen->isAppeared());
    EXPECT_FALSE(screen->isFirstAppeared());
}

TEST(BaseViewController, FirstAppearanceHookRunsOnceAcrossPresentations) {
    ui::HeadlessHost host;
    auto root = ui::make<Screen>();
    host.show(root);
    auto screen = ui::make<Screen>();
    root->present(screen, true);
    // One unit of host time lets the animated presentation finish, so the appearance hooks have
    // run.
    host.advance(1);  // the slide
    EXPECT_EQ(screen->log, (std::vector<std::string>{"didAppear", "first:animated"}));
    EXPECT_TRUE(screen->isAppeared());
    EXPECT_TRUE(screen->isFirstAppeared());

    auto cover = ui::make<Screen>();
    // Presenting a cover over the screen without animation makes it disappear at once, clearing
    // appeared but not first-appeared.
    screen->present(cover, false);
    EXPECT_FALSE(screen->isAppeared());
    screen->dismiss(false);  // dismisses the cover; the screen appears again
    EXPECT_TRUE(screen->isAppeared());
    EXPECT_TRUE(screen->isFirstAppeared());
    // The second appearance logs didAppear with no second first: entry.
    EXPECT_EQ(screen->log,
              (std::vector<std::string>{"didAppear", "first:animated", "willDisappear:not", "didAppear"}));
}

// A hook that presents and dismisses another screen from inside itself still counts as one first
// appearance.
TEST(BaseViewController, AHookThatPresentsDoesNotRunTwice) {
    ui::HeadlessHost host;
    auto root = ui::make<Screen>();
    host.show(root);
    auto screen = ui::make<Screen>();
    int firsts = 0;
    screen->onFirstAppear = [&] {
        ++firsts;
        auto popup = ui::make<Screen>();
        popup->setModalPresentationStyle(ui::ModalPresentationStyle::overFullScreen);
        screen->present(popup, false);
        screen->dismiss(false);  // gone again at once; the screen stays shown
    };
    root->present(screen, false);
    // A later cover and dismissal make the screen appear again, which must not run the hook again.
    screen->present(ui::make<Screen>(), false);
    screen->dismiss(false);
    EXPECT_EQ(firsts, 1);
}

struct Delegate : ui::TransitioningDelegate {};

// The controller keeps the delegate alive after the caller's pointer is gone, and releases it when
// the controller is destroyed.
TEST(BaseViewController, StrongTransitioningDelegateLivesWithTheController) {
    auto screen = ui::make<Screen>();
    std::weak_ptr<Delegate> weak;
    {
        auto delegate = std::make_shared<Delegate>();
        weak = delegate;
        screen->setStrongTransitioningDelegate(delegate);
        EXPECT_EQ(screen->transitioningDelegate(), delegate);
    }
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(screen->transitioningDelegate(), weak.lock());
    screen.reset();
    EXPECT_TRUE(weak.expired());
}

// Answers false to each yes-or-no question and landscape for orientation, so the container's
// forwarding can be seen.
struct Answering : ui::ViewController {
    using ui::ViewController::ViewController;
    bool prefersStatusBarHidden() const override { return false; }
    bool shouldAutorotate() const override { return false; }
    ui::InterfaceOrientationMask supportedInterfaceOrientations() const override {
        return ui::InterfaceOrientationMask::landscape;
    }
    bool prefersHomeIndicatorAutoHidden() const override { return false; }
};

TEST(BaseContainerController, ForwardsTheRootsAnswersButKeepsTheHomeIndicatorHidden) {
    auto container = ui::make<BaseContainerController>(ui::make<Answering>());
    EXPECT_FALSE(container->prefersStatusBarHidden());
    EXPECT_FALSE(container->shouldAutorotate());
    EXPECT_EQ(container->supportedInterfaceOrientations(), ui::InterfaceOrientationMask::landscape);
    // The home indicator is not forwarded: the container keeps it hidden even though the root
    // answers false.
    EXPECT_TRUE(container->prefersHomeIndicatorAutoHidden());
    EXPECT_TRUE(container->isModalInPresentation());
}

TEST(BaseContainerController, RootBecomesAFullScreenChildWhenTheViewLoads) {
    ui::HeadlessHost host;
    auto root = ui::make<BaseViewController>();
    auto container = ui::make<BaseContainerController>(root);
    // The root joins only when the container's view loads, not when the container is constructed.
    EXPECT_EQ(root->parent(), nullptr);
    host.show(container);
    EXPECT_EQ(root->parent(), container.get());
    EXPECT_EQ(container->view()->backgroundColor(), ui::Color::clear());
    EXPECT_EQ(root->view()->superview(), container->view().get());
    // Once shown in the host, the root's view fills the window.
    EXPECT_EQ(root->view()->frame(), host.window()->bounds());
    EXPECT_EQ(root->appearance(), ui::ViewController::Appearance::appeared);
}

// A root already owned by another controller is neither adopted nor added to the container's view.
TEST(BaseContainerController, ARootWithAParentStaysWhereItIs) {
    auto other = ui::make<ui::ViewController>();
    auto root = ui::make<BaseViewController>();
    other->addChild(root);
    auto container = ui::make<BaseContainerController>(root);
    container->loadViewIfNeeded();
    EXPECT_EQ(root->parent(), other.get());
    EXPECT_TRUE(container->children().empty());
    EXPECT_TRUE(container->view()->subviews().empty());
}

}  // namespace
}  // namespace vistrel
