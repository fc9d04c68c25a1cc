/*
 * Checks the kit's motion helpers on a headless host whose time moves only when advanced. It
 * covers bounce's key-framed vertical offset and its replacement by a newer bounce,
 * BlockAnimationDelegate's start and stop callbacks, and BlurView holding an intensity through a
 * paused animator. It also covers LoadingView's spinner and a reference snapshot of styled buttons
 * at rest, pressed and disabled. The Motion fixture shows a white screen with a 100-point coloured
 * square and reads the square's presented translation, so the checks see what is drawn rather than
 * the model value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/ApplyStyle.h"
#include "kit/BlockAnimationDelegate.h"
#include "kit/BlurView.h"
#include "kit/Bounce.h"
#include "kit/LoadingView.h"
#include "kit/MakeButton.h"
#include "resources/Asset.h"
#include "testsupport/MatchesReference.h"
#include "ui/controllers/ViewController.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/views/Make.h"

namespace vistrel {
namespace {

class Motion : public ::testing::Test {
protected:
    void SetUp() override {
        host.show(screen);
        screen->view()->setBackgroundColor(ui::Color::white());
        picture->setBackgroundColor(ui::Color::hex(0x5E5CE6));
        screen->view()->addSubview(picture);
        host.runUntilIdle();
    }
    // The presentation layer's vertical translation: what is drawn at this instant, not the model
    // value.
    double shownOffset() const { return picture->layer().presentation().transform.ty; }

    ui::HeadlessHost host{ui::DeviceProfile::flat()};
    std::shared_ptr<ui::ViewController> screen = ui::make<ui::ViewController>();
    std::shared_ptr<ui::View> picture = std::make_shared<ui::View>(ui::Rect{100, 100, 100, 100});
};

TEST_F(Motion, BounceIsAtItsOffsetHalfwayAndBackAtTheEnd) {
    // An offset of 10 with one second per cycle and two cycles: each cycle moves linearly 0 → 10 →
    // 0, so the offset is 5 at 0.25 s, 10 at 0.5 s, 0 at 1 s, 10 at 1.5 s and 0 at 2 s.
    bounce(picture->layer(), 10, 1.0, 2);
    host.advance(0.25);
    EXPECT_NEAR(shownOffset(), 5, 1e-6) << "constant speed between key frames";
    host.advance(0.25);
    EXPECT_NEAR(shownOffset(), 10, 1e-6);
    host.advance(0.5);
    EXPECT_NEAR(shownOffset(), 0, 1e-6);
    host.advance(0.5);
    EXPECT_NEAR(shownOffset(), 10, 1e-6) << "the second cycle";
    // The extra microsecond passes the end, so the animation is gone from the layer's keys.
    host.advance(0.5 + 1e-6);
    EXPECT_NEAR(shownOffset(), 0, 1e-6);
    EXPECT_TRUE(picture->layer().animationKeys().empty());
    EXPECT_TRUE(picture->transform().isIdentity()) << "the model never moves";
}

TEST_F(Motion, ANewBounceReplacesTheRunningOne) {
    std::vector<std::string> log;
    // A hundred cycles, so the first bounce is still running when the second one arrives.
    bounce(picture->layer(), 10, 1.0, 100);
    picture->layer().animation(bounceKey)->setDelegate(std::make_shared<BlockAnimationDelegate>(
        [&](ui::Animation&) { log.push_back("start"); },
        [&](ui::Animation&, bool finished) { log.push_back(finished ? "finished" : "stopped"); }));
    host.advance(0.25);
    // The new bounce goes to -20 over one cycle and reaches its peak 0.5 s later.
    bounce(picture->layer(), -20, 1.0, 1);
    EXPECT_EQ(picture->layer().animationKeys(), std::vector<std::string>{bounceKey});
    host.advance(0.5);
    EXPECT_NEAR(shownOffset(), -20, 1e-6) << "only the new bounce moves the layer";
    // The replaced animation reports stopped, not finished; the new one has no delegate, so it
    // logs nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "stopped"}));
}

TEST_F(Motion, BlockAnimationDelegateReportsAFinishedRun) {
    std::vector<std::string> log;
    // Half a second, one cycle, so advancing one second runs it to the end.
    bounce(picture->layer(), 10, 0.5, 1);
    picture->layer().animation(bounceKey)->setDelegate(std::make_shared<BlockAnimationDelegate>(
        [&](ui::Animation& a) { log.push_back("start " + a.keyPath()); },
        [&](ui::Animation& a, bool finished) {
            log.push_back((finished ? "finished " : "stopped ") + a.keyPath());
        }));
    host.advance(1);
    EXPECT_EQ(
        log, (std::vector<std::string>{"start transform.translation.y", "finished transform.translation.y"}));
}

TEST_F(Motion, BlurHoldsTheFractionItIsGiven) {
    auto blur = std::make_shared<BlurView>(ui::BlurEffect::Style::dark);
    blur->setFrame({0, 0, 390, 844});
    screen->view()->addSubview(blur);
    EXPECT_EQ(blur->intensity(), 0);
    EXPECT_EQ(blur->strength(), 0);
    EXPECT_FALSE(blur->effect()) << "no effect until the animator moves it in";
    // The animator pauses at its end rather than completing, so it can still be held at a
    // fraction.
    blur->animator()->setPausesOnCompletion(true);
    blur->setIntensity(0.25);
    // Even after 3 s the strength stays at the given fraction: the animator is held there, not run
    // on to the end.
    host.advance(3);
    EXPECT_DOUBLE_EQ(blur->strength(), 0.25);
    EXPECT_DOUBLE_EQ(blur->animator()->fractionComplete(), 0.25);
    blur->setIntensity(0);
    host.advance(1);
    EXPECT_DOUBLE_EQ(blur->strength(), 0);

    // Weak pointers show that nothing keeps the view or its animator alive once the test lets go
    // of them.
    std::weak_ptr<BlurView> weak = blur;
    std::weak_ptr<ui::PropertyAnimator> animator = blur->animator();
    blur->removeFromSuperview();
    blur.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(animator.expired()) << "the animator goes with its view";
    // Advancing after the release must not reach the freed animator.
    host.advance(1);
}

TEST_F(Motion, LoadingViewSpinsAVioletIndicatorInItsMiddle) {
    auto loading = ui::make<LoadingView>(ui::Rect{0, 0, 390, 844});
    screen->view()->addSubview(loading);
    host.runUntilIdle();
    EXPECT_EQ(loading->backgroundColor(), ui::Color::white().withAlpha(0.5));
    const auto& spinner = loading->loadingView();
    EXPECT_EQ(spinner->style(), ui::ActivityIndicatorView::Style::large);
    EXPECT_EQ(spinner->color(), Asset::violet().color());
    EXPECT_TRUE(spinner->isAnimating());
    // The loading view is 390 by 844, so its middle is (195, 422).
    EXPECT_EQ(spinner->frame().center(), (ui::Point{195, 422}));
    int before = spinner->leadingSpoke();
    // Half a period on, a different spoke leads, so the indicator is turning.
    host.advance(ui::ActivityIndicatorView::period / 2);
    EXPECT_NE(spinner->leadingSpoke(), before) << "it turns";
}

TEST(ButtonSnapshot, StylesAndStates) {
    ui::HeadlessHost host;
    auto screen = ui::make<ui::ViewController>();
    screen->view()->setBackgroundColor(Asset::silver().color());
    host.show(screen);
    const ButtonStyle styles[] = {
        {Asset::violet().color(), ui::Color::white(), Asset::violet().color(), 30, 8,
         ui::Font::system(20, ui::FontWeight::bold), 1},
        {ui::Color::white(), Asset::ash().color(), ui::Color::black().withAlpha(0.2), 10, 8,
         ui::Font::system(15, ui::FontWeight::medium), 1},
        {Asset::grass().color(), ui::Color::white(), Asset::grass().color(), 0, 8,
         ui::Font::system(15, ui::FontWeight::semibold), 2},
    };
    const char* titles[] = {"Start test", "Start", "Done, two lines of title"};
    std::vector<std::shared_ptr<PressableButton>> pressed;
    for (int row = 0; row < 3; ++row) {
        for (int state = 0; state < 3; ++state) {  // normal, pressed, disabled
            auto button = makeButton(nullptr, titles[row], ui::Color::white(), ui::Font::system(17));
            applyStyle(*button, styles[row]);
            // Columns start at x 20, 140 and 260, each 110 wide; rows start at y 120, 300 and 480,
            // the first row 60 high and the others 44.
            button->setFrame({20.0 + state * 120, 120.0 + row * 180, 110, row == 0 ? 60.0 : 44.0});
            if (state == 2) button->setEnabled(false);
            screen->view()->addSubview(button);
            if (state == 1) pressed.push_back(button);
        }
    }
    host.runUntilIdle();
    for (const auto& button : pressed)
        host.touchDown(ui::HeadlessHost::centerOf(*button), int(&button - &pressed[0]) + 1);
    // 0.2 s is past the 0.15 s press animation, so the snapshot shows the pressed buttons fully
    // shrunk.
    host.advance(0.2);
    for (const auto& button : pressed) EXPECT_EQ(button->transform(), ui::Transform::scale(0.975));
    EXPECT_TRUE(testsupport::matchesReference(host, "kit", "buttons"));
    // Each touch is released with the same number it was pressed with.
    for (const auto& button : pressed)
        host.touchUp(ui::HeadlessHost::centerOf(*button), int(&button - &pressed[0]) + 1);
}

}  // namespace
}  // namespace vistrel
