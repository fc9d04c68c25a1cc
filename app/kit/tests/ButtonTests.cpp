/*
 * Checks the kit's button helpers on a headless host, which advances animation time only when
 * told, so presented values can be read at chosen instants. applyStyle is checked for its
 * stretchable rounded background, insets, title font and shadow, and sizeConstraints for its fixed
 * width and height. makeButton is checked for its title, its widened touch area, press feedback
 * and the shrink animation. A styled background is also checked for seams at screen scales 1 to 3.
 * The MadeButton fixture shows a screen and adds an 80 by 30 button at (100, 100), then runs the
 * host until idle before each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "RecordingFeedback.h"
#include "kit/ApplyStyle.h"
#include "kit/ButtonSizes.h"
#include "kit/MakeButton.h"
#include "kit/SizeConstraints.h"
#include "ui/controllers/ViewController.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/layout/LayoutConstraint.h"

namespace vistrel {
namespace {

// Only the corner radius varies. The test reads the other fields back as background, title and
// shadow colour and font; with this style, the 8 turns up as the title and image edge insets and
// the 2 as the title's line count.
ButtonStyle styleWithRadius(double radius) {
    return {ui::Color::hex(0x5E5CE6),
            ui::Color::white(),
            ui::Color::hex(0x5E5CE6).withAlpha(0.6),
            radius,
            8,
            ui::Font::system(17, ui::FontWeight::bold),
            2};
}

TEST(ApplyStyle, StretchableRoundedBackgroundInsetsFontAndShadow) {
    ui::HeadlessHost host;
    struct Case {
        double radius;
        ui::Size image;
        double horizontalInset;
    };
    // The image is 2 × radius + 1 points a side (radius 10 gives 21, 0 gives 1, 30 gives 61), so
    // the cap insets of one radius leave a single stretchable middle row and column; the
    // horizontal content inset is half the radius.
    for (const Case& c : {Case{10, {21, 21}, 5}, Case{0, {1, 1}, 0}, Case{30, {61, 61}, 15}}) {
        fundrel_ui::ExtendedButton button;
        auto style = styleWithRadius(c.radius);
        applyStyle(button, style);
        auto normal = button.backgroundImage(ui::ControlState::normal);
        ASSERT_TRUE(normal);
        EXPECT_EQ(normal.size(), c.image) << c.radius;
        EXPECT_TRUE(normal.isResizable());
        EXPECT_EQ(normal.capInsets(), ui::EdgeInsets::all(c.radius));
        // The centre pixel lies in the stretchable middle, so it must be the plain background
        // colour.
        EXPECT_EQ(normal.pixel(normal.pixelWidth() / 2, normal.pixelHeight() / 2), style.backgroundColor);
        // The highlighted state uses the very image of the normal state, so pressing does not
        // change the button's colour.
        EXPECT_EQ(button.backgroundImage(ui::ControlState::highlighted), normal);
        EXPECT_EQ(button.contentEdgeInsets(), (ui::EdgeInsets{0, c.horizontalInset, 0, c.horizontalInset}));
    }

    // These properties do not depend on the radius, so one style with radius 10 is enough.
    fundrel_ui::ExtendedButton button;
    auto style = styleWithRadius(10);
    applyStyle(button, style);
    EXPECT_EQ(button.titleColor(ui::ControlState::normal), style.titleColor);
    EXPECT_EQ(button.tintColor(), style.titleColor);
    EXPECT_EQ(button.titleEdgeInsets(), (ui::EdgeInsets{0, 8, 0, 0}));
    EXPECT_EQ(button.imageEdgeInsets(), (ui::EdgeInsets{0, 0, 0, 8}));
    EXPECT_EQ(button.titleLabel()->numberOfLines(), 2);
    EXPECT_EQ(button.titleLabel()->font(), style.font);
    EXPECT_TRUE(button.titleLabel()->adjustsFontSizeToFitWidth());
    EXPECT_EQ(button.titleLabel()->baselineAdjustment(), ui::BaselineAdjustment::alignCenters);
    EXPECT_EQ(button.shadowColor(), style.shadowColor);
    EXPECT_EQ(button.layer().shadowColor(), style.shadowColor);
    // The offset, radius and opacity are checked as fixed numbers, not read from the style.
    EXPECT_EQ(button.layer().shadowOffset(), (ui::Size{0, 3}));
    EXPECT_EQ(button.layer().shadowRadius(), 6);
    EXPECT_EQ(button.layer().shadowOpacity(), 0.4);
}

TEST(SizeConstraints, FixWidthAndHeight) {
    auto container = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    auto button = std::make_shared<ui::View>();
    container->addSubview(button);
    // The button must already sit in the container so that activating the constraints and laying
    // out can resolve its frame.
    auto constraints = sizeConstraints(*button, largeButton);
    ASSERT_EQ(constraints.size(), 2u);
    EXPECT_FALSE(constraints[0]->isActive()) << "the caller activates them";
    ui::LayoutConstraint::activate(constraints);
    container->layoutIfNeeded();
    // largeButton works out to 250 by 60 once the container is laid out.
    EXPECT_EQ(button->frame().size, (ui::Size{250, 60}));
    EXPECT_EQ(smallButton, (ui::Size{80, 30}));
}

class MadeButton : public ::testing::Test {
protected:
    void SetUp() override {
        host.show(screen);
        // Insets of -10 on every edge widen the touch area by 10 points on each side, so the frame
        // at (100, 100, 80, 30) takes touches from (90, 90) to (190, 140).
        button = makeButton(feedback, "Start", ui::Color::hex(0x5E5CE6),
                            ui::Font::system(15, ui::FontWeight::medium), ui::EdgeInsets::all(-10));
        button->setFrame({100, 100, 80, 30});
        screen->view()->addSubview(button);
        host.runUntilIdle();
    }
    // Records the name of each feedback call in order; the only one expected here is "press".
    std::shared_ptr<RecordingFeedback> feedback = std::make_shared<RecordingFeedback>();
    ui::HeadlessHost host;
    std::shared_ptr<ui::ViewController> screen = ui::make<ui::ViewController>();
    std::shared_ptr<PressableButton> button;
};

TEST_F(MadeButton, TitleColourFontAndTouchArea) {
    EXPECT_EQ(button->currentTitle(), "Start");
    EXPECT_EQ(button->titleColor(ui::ControlState::normal), ui::Color::hex(0x5E5CE6));
    EXPECT_EQ(button->titleLabel()->font(), ui::Font::system(15, ui::FontWeight::medium));
    EXPECT_TRUE(button->titleLabel()->adjustsFontSizeToFitWidth());
    EXPECT_EQ(button->titleLabel()->baselineAdjustment(), ui::BaselineAdjustment::alignCenters);
    EXPECT_EQ(button->tapAreaInsets(), ui::EdgeInsets::all(-10));
    // A pressed button shrinks to 0.975 over 0.15 s, and a highlight alpha of 1.0 keeps it fully
    // opaque while pressed.
    EXPECT_EQ(button->pressScale(), 0.975);
    EXPECT_EQ(button->pressDuration(), 0.15);
    EXPECT_EQ(button->hightlightAlpha(), 1.0);
}

TEST_F(MadeButton, TouchDownGivesThePressFeedback) {
    int purpose = 0;
    auto purposeful = button->addAction(ui::ControlEvents::touchUpInside,
                                        [&](ui::Control&, const ui::Event*) { ++purpose; });
    // (95, 95) lies 5 points outside the frame, but inside its 10-point widening.
    host.touchDown({95, 95});  // inside the widened touch area
    EXPECT_EQ(feedback->calls, std::vector<std::string>{"press"});
    feedback->calls.clear();
    host.touchUp({95, 95});
    EXPECT_TRUE(feedback->calls.empty()) << "only touch-down gives feedback";
    EXPECT_EQ(purpose, 1);

    // A full tap gives exactly one "press", which comes from its touch-down.
    host.tap(*button);
    EXPECT_EQ(feedback->calls, std::vector<std::string>{"press"});
}

TEST_F(MadeButton, PressShrinksTo0975In015SecondsAndBackKeepingFullOpacity) {
    // The model transform jumps to the end value at touch-down, while the presentation layer
    // animates from 1.0 toward it.
    host.touchDown(ui::HeadlessHost::centerOf(*button));
    EXPECT_EQ(button->transform(), ui::Transform::scale(0.975)) << "the model value changes at once";
    EXPECT_EQ(button->alpha(), 1.0);
    auto shown = [&] { return button->layer().presentation().transform.a; };
    EXPECT_NEAR(shown(), 1.0, 1e-9);
    // Halfway through, at 0.075 s, the shown scale lies strictly between 1.0 and 0.975.
    host.advance(0.075);
    EXPECT_LT(shown(), 1.0);
    EXPECT_GT(shown(), 0.975);
    auto moved = ui::HeadlessHost::centerOf(*button);
    host.touchMove({moved.x + 5, moved.y});  // still pressed: the shrinking goes on undisturbed
    // The extra microsecond passes the 0.15 s end, so the animation has been removed and the
    // presentation shows the final value.
    host.advance(0.075 + 1e-6);
    EXPECT_NEAR(shown(), 0.975, 1e-9);
    EXPECT_FALSE(button->layer().hasPresentation()) << "the animation is over at 0.15 s";

    // Release reverses the animation over the same 0.15 s, from 0.975 back to 1.0.
    host.touchUp(ui::HeadlessHost::centerOf(*button));
    EXPECT_EQ(button->transform(), ui::Transform::identity());
    host.advance(0.075);
    EXPECT_GT(shown(), 0.975);
    EXPECT_LT(shown(), 1.0);
    host.advance(0.075 + 1e-6);
    EXPECT_NEAR(shown(), 1.0, 1e-9);
    EXPECT_EQ(button->alpha(), 1.0);
}

// A styled background drawn pressed (shrunk about its centre, so that its slices fall between
// device pixels) and at rest, at each screen scale: one colour everywhere inside it, also where
// one slice meets the next.
TEST(StyledButtonBackground, HasNoSeamsPressedOrNotAtScales1To3) {
    const ButtonStyle style = styleWithRadius(10);
    for (double scale : {1.0, 2.0, 3.0}) {
        auto profile = ui::DeviceProfile::flat();
        profile.scale = scale;
        // A flat profile with only the scale changed, so each pass draws into a screen of 1, 2 or
        // 3 device pixels per point.
        ui::HeadlessHost host(profile);
        auto screen = ui::make<ui::ViewController>();
        host.show(screen);
        screen->view()->setBackgroundColor(ui::Color::white());
        // No title: the whole body is the background image.
        auto button = makeButton(nullptr, std::nullopt, style.titleColor, style.font);
        applyStyle(*button, style);
        const ui::Rect frame{20, 100, 110, 44};
        button->setFrame(frame);
        screen->view()->addSubview(button);
        host.runUntilIdle();

        for (bool pressed : {false, true}) {
            if (pressed) host.touchDown(frame.center());
            // 0.2 s is past the 0.15 s press animation, so the shown scale has settled at 0.975 or
            // 1.0.
            host.advance(0.2);
            ASSERT_EQ(button->layer().presentation().transform.a, pressed ? 0.975 : 1.0);
            const ui::Image picture = host.snapshot();
            // Inside the corners' curves by half a radius, pressed or not; every slice edge is in here.
            const double shrink = pressed ? 0.975 : 1.0;
            // At rest the body is (25, 105, 100, 34); pressed, the first inset is 1.375 by 0.55
            // points and the second 5 by 5, giving (26.375, 105.55, 97.25, 32.9).
            const ui::Rect body =
                frame.insetBy(frame.width() * (1 - shrink) / 2, frame.height() * (1 - shrink) / 2)
                    .insetBy(style.cornerRadius / 2, style.cornerRadius / 2);
            int off = 0;
            std::string first;
            // Only whole device pixels inside the body are read: at scale 2 pressed, x runs from
            // ceil(52.75) = 53 up to, but not including, 247.
            for (int y = int(std::ceil(body.minY() * scale)); y < int(body.maxY() * scale); ++y)
                for (int x = int(std::ceil(body.minX() * scale)); x < int(body.maxX() * scale); ++x) {
                    const ui::Color pixel = picture.pixel(x, y);
                    const ui::Color& want = style.backgroundColor;
                    // A tolerance of 1.5/255 per channel lets about one 8-bit step of rounding
                    // pass, while any visible seam fails; alpha is not compared.
                    if (std::abs(pixel.r - want.r) > 1.5 / 255 || std::abs(pixel.g - want.g) > 1.5 / 255 ||
                        std::abs(pixel.b - want.b) > 1.5 / 255) {
                        // Every off pixel is counted, but only the first one's position is kept
                        // for the failure message.
                        if (off++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                    }
                }
            EXPECT_EQ(off, 0) << "pixels off the background colour at scale " << scale
                              << (pressed ? ", pressed" : ", at rest") << "; the first at " << first;
        }
        host.touchUp(frame.center());
    }
}

}  // namespace
}  // namespace vistrel
