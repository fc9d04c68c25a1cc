/*
 * Tests the results screen on a headless phone host. The fixture builds the controller with
 * feedback bound to a fake world and a done action that counts its runs. It then presents the
 * controller over a plain screen and runs the host until idle, so layout has happened before any
 * check. The tests cover frames measured against the safe area, texts and colours, eye values and
 * colours set before loading, the pixels of the drawn eyes, the done button's feedback and action,
 * message wrapping, and a reference snapshot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "resources/Asset.h"
#include "resources/LocalizedStrings.h"
#include "scenes/WorldFeedback.h"
#include "scenes/vision/exam/result/VisionTestResultViewController.h"
#include "testsupport/FakeWorld.h"
#include "testsupport/GeometryPrinting.h"
#include "testsupport/MatchesReference.h"
#include "testsupport/PlainScreen.h"
#include "testsupport/ScreenGeometry.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/views/Make.h"

namespace vistrel {
namespace {

using testsupport::windowFrame;

class ResultScreenTest : public ::testing::Test {
protected:
    // The done closure only counts its calls, so tests can see whether and when the action ran; it
    // captures this, so it is valid only while the fixture lives.
    std::shared_ptr<VisionTestResultViewController> makeScreen() {
        return ui::make<VisionTestResultViewController>(WorldFeedback::make(world.world),
                                                        [this] { ++doneRuns; });
    }

    // Presents the screen over a plain one, as the test screens do.
    void present(ui::HeadlessHost& on, const std::shared_ptr<VisionTestResultViewController>& screen) {
        auto root = ui::make<testsupport::PlainScreen>();
        on.show(root);
        root->present(screen, false);
        // Running until idle lets the presentation and layout finish, so frames read right after
        // are final.
        on.runUntilIdle();
        // Storing the root lets later checks ask it what it presents, as the Done test does.
        presenter = root;
    }

    // Records haptics and sounds, which the Done test reads back.
    testsupport::FakeWorld world;
    ui::HeadlessHost host{testsupport::phoneProfile()};
    std::shared_ptr<ui::ViewController> presenter;
    // Stays zero until the done button's touch is lifted and the host runs to idle.
    int doneRuns = 0;
};

TEST_F(ResultScreenTest, LayoutOnAPhoneWithSafeAreaInsets) {
    auto screen = makeScreen();
    present(host, screen);

    // Safe area: 47 to 810, its vertical centre at 428.5.
    EXPECT_EQ(windowFrame(*screen->doneButton()), (ui::Rect{70, 810 - 40 - 60, 250, 60}));
    // From the safe-area centre 428.5, the eye row ends 60 above it and an eye view is 110 high,
    // so its top is 258.5; the two 80-wide eyes sit at x 105 and 205.
    EXPECT_EQ(windowFrame(*screen->leftEyeView()), (ui::Rect{105, 428.5 - 60 - 110, 80, 110}));
    EXPECT_EQ(windowFrame(*screen->rightEyeView()), (ui::Rect{205, 428.5 - 60 - 110, 80, 110}));
    auto title = windowFrame(*screen->titleLabel());
    EXPECT_EQ(title.y(), 47);
    EXPECT_EQ(title.height(), 60);
    EXPECT_DOUBLE_EQ(title.midX(), 195);
    EXPECT_EQ(windowFrame(*screen->disclaimerLabel()), (ui::Rect{40, 710 - 35 - 80, 310, 80}));
    // The message spans from 368.5, the bottom of the eye views (258.5 + 110), down to 595, the
    // top of the disclaimer, which ends 35 above the done button's top at 710.
    EXPECT_EQ(windowFrame(*screen->messageLabel()), (ui::Rect{30, 368.5, 330, 595 - 368.5}));

    // Inside an eye: the picture on top, the value along the bottom.
    EXPECT_EQ(screen->leftEyeView()->eyeView()->frame(), (ui::Rect{0, 0, 80, 80}));
    // The 110-high eye view splits into an 80 by 80 picture and a 30-high value label under it.
    EXPECT_EQ(screen->leftEyeView()->valueLabel()->frame(), (ui::Rect{0, 80, 80, 30}));
}

TEST_F(ResultScreenTest, WithoutABottomInsetDoneStandsFortyAboveTheEdge) {
    ui::HeadlessHost flat{ui::DeviceProfile::flat()};
    auto screen = makeScreen();
    present(flat, screen);
    // With no insets on the flat profile, the window's full height of 844 takes the place of the
    // safe-area bottom of 810.
    EXPECT_EQ(windowFrame(*screen->doneButton()), (ui::Rect{70, 844 - 40 - 60, 250, 60}));
}

TEST_F(ResultScreenTest, TextsAndLook) {
    auto screen = makeScreen();
    present(host, screen);
    EXPECT_EQ(screen->titleLabel()->text(), "Results");
    EXPECT_EQ(screen->messageLabel()->text(), LocalizedStrings::testFurtherConsultation());
    // Guards that the localized lookup resolved the key rather than handing back the key itself.
    EXPECT_NE(screen->messageLabel()->text(), "test.further.consultation");
    EXPECT_EQ(screen->messageLabel()->numberOfLines(), 0);
    EXPECT_EQ(screen->disclaimerLabel()->text(), LocalizedStrings::testDisclaimer());
    EXPECT_EQ(screen->disclaimerLabel()->numberOfLines(), 4);
    EXPECT_EQ(screen->doneButton()->currentTitle(), LocalizedStrings::done());
    EXPECT_EQ(screen->doneButton()->currentTitleColor(), ui::Color::white());
    EXPECT_EQ(screen->view()->backgroundColor(), ui::Color::white());
    // A template image is drawn in the view's tint, which is how the eye colours set by the screen
    // reach the picture.
    EXPECT_TRUE(screen->leftEyeView()->eyeView()->image().isTemplate());
}

TEST_F(ResultScreenTest, ValuesAndColoursForwardBeforeAndAfterLoading) {
    auto screen = makeScreen();
    screen->setLeftEyeValue("0.5(50%)");
    screen->setRightEyeValue("1.5(100%)");
    screen->setLeftEyeColor(Asset::grass().color());
    screen->setRightEyeColor(Asset::tomato().color());
    // The eye views and their labels exist before the view loads, so the values are already
    // readable through them.
    EXPECT_FALSE(screen->isViewLoaded());
    EXPECT_EQ(screen->leftEyeView()->valueLabel()->text(), "0.5(50%)");
    EXPECT_EQ(screen->rightEyeValue(), "1.5(100%)");

    present(host, screen);
    EXPECT_EQ(screen->leftEyeView()->valueLabel()->text(), "0.5(50%)");
    EXPECT_EQ(screen->rightEyeView()->valueLabel()->text(), "1.5(100%)");
    EXPECT_EQ(screen->leftEyeView()->eyeView()->tintColor(), Asset::grass().color());
    EXPECT_EQ(screen->rightEyeView()->eyeView()->tintColor(), Asset::tomato().color());

    screen->setLeftEyeValue("80%");
    // Clearing with nullopt empties the label, while the getter reports nullopt rather than an
    // empty string.
    screen->setRightEyeValue(std::nullopt);
    EXPECT_EQ(screen->leftEyeValue(), "80%");
    EXPECT_EQ(screen->rightEyeView()->valueLabel()->text(), "");
    EXPECT_EQ(screen->rightEyeValue(), std::nullopt);
}

TEST_F(ResultScreenTest, TheEyesAreDrawnInTheirGradeColours) {
    auto screen = makeScreen();
    screen->setLeftEyeColor(Asset::grass().color());
    screen->setRightEyeColor(Asset::citrus().color());
    present(host, screen);
    auto image = host.snapshot();

    // The pixel of each eye picture farthest from the white background is its colour.
    auto colourIn = [&](const VisionTestResultEyeView& eye) {
        auto frame = windowFrame(*eye.eyeView());
        const double scale = host.profile().scale;
        ui::Color found = ui::Color::white();
        for (int y = int(frame.minY() * scale); y < int(frame.maxY() * scale); ++y)
            for (int x = int(frame.minX() * scale); x < int(frame.maxX() * scale); ++x) {
                auto c = image.pixel(x, y);
                if (c.r + c.g + c.b < found.r + found.g + found.b) found = c;
            }
        return found;
    };
    // Each channel must differ from the asset colour by less than 0.02.
    auto near = [](ui::Color a, ui::Color b) {
        return std::abs(a.r - b.r) < 0.02 && std::abs(a.g - b.g) < 0.02 && std::abs(a.b - b.b) < 0.02;
    };
    EXPECT_TRUE(near(colourIn(*screen->leftEyeView()), Asset::grass().color()));
    EXPECT_TRUE(near(colourIn(*screen->rightEyeView()), Asset::citrus().color()));
}

TEST_F(ResultScreenTest, DoneRunsTheActionAndLeavesTheScreenWhereItIs) {
    auto screen = makeScreen();
    present(host, screen);
    auto center = ui::HeadlessHost::centerOf(*screen->doneButton());
    // Haptic and sound feedback come on touch down, but the action runs only after touch up and a
    // run to idle.
    host.touchDown(center);
    EXPECT_EQ(world.haptics(), (std::vector<std::string>{"impact(light)"}));
    EXPECT_EQ(world.sounds(), (std::vector<std::string>{"click"}));
    EXPECT_EQ(doneRuns, 0);
    host.touchUp(center);
    host.runUntilIdle();
    EXPECT_EQ(doneRuns, 1);
    // The screen is still the root's presented controller: Done runs the action but does not
    // dismiss the screen itself.
    EXPECT_EQ(presenter->presentedViewController(), screen);
}

TEST_F(ResultScreenTest, ALongAdviceWrapsBetweenTheEyesAndTheDisclaimer) {
    auto screen = makeScreen();
    present(host, screen);
    auto label = screen->messageLabel();
    label->setText(
        "Please see an eye-care professional for a full examination of both eyes, and take this test "
        "again in a few weeks, at the same distance and in the same light.");
    host.runUntilIdle();
    auto frame = windowFrame(*label);
    // Measuring with a huge height limit gives the text's full height at the label's width; more
    // than two lines yet no taller than the frame means it wraps and still fits.
    auto text = label->sizeThatFits({frame.width(), 1e6});
    EXPECT_GT(text.height, 2 * label->font().lineHeight());
    EXPECT_LE(text.height, frame.height());
}

TEST_F(ResultScreenTest, Snapshot) {
    auto screen = makeScreen();
    screen->setLeftEyeValue("0.5(50%)");
    screen->setRightEyeValue("0.2(20%)");
    screen->setLeftEyeColor(Asset::grass().color());
    screen->setRightEyeColor(Asset::tomato().color());
    present(host, screen);
    EXPECT_TRUE(testsupport::matchesReference(host, "scenes", "result-screen"));
}

}  // namespace
}  // namespace vistrel
