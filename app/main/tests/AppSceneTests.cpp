/*
 * Tests AppScene shown in a headless phone host over a fake world. On a fresh installation, the
 * blank root it starts with is replaced by consent at once. Onboarding swaps in home and frees the
 * consent screen. Each delivered value, even a repeated one, builds a new screen. Dropping the
 * scene ends its subscription, so later changes reach nothing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "kit/BaseViewController.h"
#include "main/AppScene.h"
#include "scenes/consent/ConsentScene.h"
#include "scenes/home/HomeScene.h"
#include "testsupport/FakeWorld.h"
#include "testsupport/ScreenGeometry.h"
#include "ui/hosts/HeadlessHost.h"

namespace vistrel {
namespace {

class AppSceneTest : public ::testing::Test {
protected:
    // The launch's way: a blank root, shown in a key, visible window.
    void launch() {
        // Showing the scene loads its view, which subscribes and receives the current flag
        // straight away, so the root is already replaced when launch returns.
        scene = ui::make<AppScene>(world.world, blank);
        host.show(scene);
    }

    testsupport::FakeWorld world;
    ui::HeadlessHost host{testsupport::phoneProfile()};
    std::shared_ptr<BaseViewController> blank = ui::make<BaseViewController>();
    std::shared_ptr<AppScene> scene;
};

TEST_F(AppSceneTest, AFreshInstallationShowsConsentInPlaceOfTheBlankRoot) {
    launch();
    auto consent = std::dynamic_pointer_cast<ConsentScene>(scene->rootViewController());
    ASSERT_NE(consent, nullptr);
    // The replaced blank root is out of both the controller tree and the view tree.
    EXPECT_EQ(blank->parent(), nullptr);
    EXPECT_EQ(blank->view()->superview(), nullptr);
    // One child only: the new root was added once and the old one dropped.
    ASSERT_EQ(scene->children().size(), 1u);
    // Consent fills the scene, as a fullscreen child.
    EXPECT_EQ(consent->view()->frame(), scene->view()->bounds());
    EXPECT_EQ(consent->view()->window(), host.window().get());
}

TEST_F(AppSceneTest, OnboardingSwapsInTheHomeScreenAtOnceAndReleasesConsent) {
    launch();
    std::weak_ptr<ui::ViewController> consent = scene->rootViewController();
    world.settings->isOnboard = true;
    auto home = std::dynamic_pointer_cast<HomeScene>(scene->rootViewController());
    ASSERT_NE(home, nullptr);
    // Only the weak pointer is left, so the consent screen was released on the swap, not kept.
    EXPECT_TRUE(consent.expired());
    ASSERT_EQ(scene->children().size(), 1u);
    EXPECT_EQ(scene->children().front(), home);
    EXPECT_EQ(home->view()->window(), host.window().get());
    // The new screen is loaded and in the window at once, with no transition to wait for.
    EXPECT_TRUE(home->isViewLoaded());
}

TEST_F(AppSceneTest, EveryDeliveredValueBuildsAFreshScreenOfItsKind) {
    world.settings->isOnboard = true;
    launch();
    std::weak_ptr<ui::ViewController> first = scene->rootViewController();
    EXPECT_NE(std::dynamic_pointer_cast<HomeScene>(first.lock()), nullptr) << "an onboarded installation";
    // The same value again still reaches updateRoot, which builds another HomeScene, so the first
    // is freed.
    world.settings->isOnboard = true;
    EXPECT_NE(std::dynamic_pointer_cast<HomeScene>(scene->rootViewController()), nullptr);
    EXPECT_TRUE(first.expired()) << "the same value again replaces the screen";
    world.settings->isOnboard = false;
    EXPECT_NE(std::dynamic_pointer_cast<ConsentScene>(scene->rootViewController()), nullptr);
    // After three swaps still one child, since each swap drops the previous root.
    EXPECT_EQ(scene->children().size(), 1u);
}

TEST_F(AppSceneTest, TheSceneGoingAwayEndsItsSubscription) {
    launch();
    std::weak_ptr<AppScene> weak = scene;
    // Showing another root takes the scene out of the host; once the test's pointer is reset,
    // nothing else holds it, the subscription included.
    host.show(ui::make<BaseViewController>());
    scene.reset();
    EXPECT_TRUE(weak.expired());
    world.settings->isOnboard = true;  // reaches no one
}

}  // namespace
}  // namespace vistrel
