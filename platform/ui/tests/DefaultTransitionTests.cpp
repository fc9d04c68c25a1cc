/*
 * Tests the default modal transition on a headless host with a manual clock. In an animated
 * presentation the model frame is final at once while the drawn y moves from 844 to 0, and the
 * presenter leaves the window only at completion. A dismissal puts the presenter back at once and
 * then slides down. A presentation without animation completes synchronously and leaves no
 * presentation state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ui/HeadlessHost.h"
#include "ui/ViewController.h"

namespace ui {
namespace {

class DefaultTransition : public ::testing::Test {
protected:
    void SetUp() override { host.show(root); }
    // Reads the y of the frame built from the presentation state, which is where the view is
    // drawn, not its model.
    double shownY(const ViewController& c) const {
        return Layer::frameOf(c.viewIfLoaded()->layer().presentation()).y();
    }
    HeadlessHost host{DeviceProfile::flat()};
    std::shared_ptr<ViewController> root = std::make_shared<ViewController>();
};

TEST_F(DefaultTransition, AnAnimatedPresentationSlidesUpFromBelow) {
    auto screen = std::make_shared<ViewController>();
    bool done = false;
    root->present(screen, true, [&] { done = true; });
    EXPECT_EQ(screen->view()->frame(), host.window()->bounds());  // the model is in place
    EXPECT_EQ(shownY(*screen), 844);
    EXPECT_TRUE(host.window()->isTransitioning());
    host.advance(0.1);
    double early = shownY(*screen);
    host.advance(0.1);
    double later = shownY(*screen);
    EXPECT_LT(early, 844);
    EXPECT_LT(later, early);
    EXPECT_GT(later, 0);
    EXPECT_FALSE(done);
    EXPECT_TRUE(root->view()->window());  // the presenter stays until it is covered
    // 0.51 seconds in all since presenting, after which the transition has finished.
    host.advance(0.31);
    EXPECT_TRUE(done);
    EXPECT_EQ(shownY(*screen), 0);
    EXPECT_FALSE(root->view()->window());
    EXPECT_FALSE(host.window()->isTransitioning());
}

TEST_F(DefaultTransition, AnAnimatedDismissalSlidesDown) {
    auto screen = std::make_shared<ViewController>();
    root->present(screen, false);
    bool done = false;
    screen->dismiss(true, [&] { done = true; });
    EXPECT_TRUE(root->view()->window());  // back underneath at once
    host.advance(0.25);
    EXPECT_GT(shownY(*screen), 0);
    EXPECT_FALSE(done);
    host.advance(0.26);
    EXPECT_TRUE(done);
    EXPECT_FALSE(screen->view()->window());
}

TEST_F(DefaultTransition, WithoutAnimationItCompletesAtOnce) {
    auto screen = std::make_shared<ViewController>();
    bool done = false;
    root->present(screen, false, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(screen->view()->layer().hasPresentation());
}

}  // namespace
}  // namespace ui
