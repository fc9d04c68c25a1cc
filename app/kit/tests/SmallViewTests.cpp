/*
 * Tests three small kit pieces on their own. The first is a gradient view that lays a
 * clear-to-colour gradient over what lies beneath and lets touches pass through. The second is a
 * bubble view whose size is its content plus its insets and which shows an icon in place of an
 * image. The third is AnyProxy, which exposes a value held in a member object as a property of its
 * owner. The gradient test renders on a headless host and reads single pixels from its snapshot.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/AnyProxy.h"
#include "kit/BubbleView.h"
#include "kit/GradientView.h"
#include "ui/controllers/ViewController.h"
#include "ui/controls/Label.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/views/Make.h"

namespace vistrel {
namespace {

TEST(GradientView, CoversTheViewFromClearToTheColourAndLetsTouchesThrough) {
    ui::HeadlessHost host{ui::DeviceProfile::flat()};
    auto screen = ui::make<ui::ViewController>();
    host.show(screen);
    screen->view()->setBackgroundColor(ui::Color::white());
    int taps = 0;
    // A control under the gradient's area, used to show that taps pass through the gradient.
    auto below = std::make_shared<ui::Control>(ui::Rect{0, 0, 390, 400});
    auto tapped =
        below->addAction(ui::ControlEvents::touchUpInside, [&](ui::Control&, const ui::Event*) { ++taps; });
    screen->view()->addSubview(below);
    auto gradient = std::make_shared<GradientView>(ui::Rect{0, 100, 390, 200});
    screen->view()->addSubview(gradient);
    const ui::Color silver = ui::Color::hex(0x3050A0);
    gradient->setStops({{ui::Color::clear(), 0}, {silver, 1}});
    gradient->gradientLayer()->setStartPoint({0.5, 0});
    gradient->gradientLayer()->setEndPoint({0.5, 1});
    // Stops and points are set first; applyStops then copies the stops into the layer's colours
    // and locations, as the next two checks show.
    gradient->applyStops();
    EXPECT_EQ(gradient->gradientLayer()->colors(), (std::vector<ui::Color>{ui::Color::clear(), silver}));
    EXPECT_EQ(gradient->gradientLayer()->locations(), (std::vector<double>{0, 1}));

    host.runUntilIdle();
    EXPECT_EQ(gradient->gradientLayer()->frame(), (ui::Rect{0, 0, 390, 200}));
    auto picture = host.snapshot();
    // The gradient spans y 100 to 300, so y 101 sits just inside its clear end and y 298 sits near
    // its full colour.
    auto top = picture.pixel(195, 101), bottom = picture.pixel(195, 298);
    EXPECT_GT(top.r, 0.95) << "transparent at the top: the white shows";
    EXPECT_NEAR(bottom.b, silver.b, 0.03) << "the colour at the bottom";
    EXPECT_NEAR(bottom.r, silver.r, 0.03);

    // After a resize and a layout pass, the gradient layer's frame follows the view's new bounds.
    gradient->setFrame({0, 100, 200, 50});
    host.runUntilIdle();
    EXPECT_EQ(gradient->gradientLayer()->frame(), (ui::Rect{0, 0, 200, 50})) << "follows the view's size";

    // Point (195, 150) is inside both the gradient and the control beneath it.
    host.tap({195, 150});
    EXPECT_EQ(taps, 1) << "the control under the gradient gets the tap";
}

TEST(BubbleView, IntrinsicSizeIsTheContentPlusTheInsets) {
    auto bubble = ui::make<BubbleView>(ui::Size{100, 40}, ui::EdgeInsets{10, 20, 10, 20});
    // The insets read top, left, bottom, right: 100 + 20 + 20 = 140 wide and 40 + 10 + 10 = 60
    // high.
    EXPECT_EQ(bubble->intrinsicContentSize(), (ui::Size{140, 60}));
    bubble->setFrame({0, 0, 140, 60});
    bubble->layoutIfNeeded();
    EXPECT_EQ(bubble->contentView()->frame(), (ui::Rect{20, 10, 100, 40}));
    EXPECT_EQ(bubble->imageView()->frame(), (ui::Rect{0, 0, 100, 40}));
}

TEST(BubbleView, ShowsTheIconElseTheImage) {
    auto image = ui::Image::filled(ui::Color::red(), {10, 10});
    auto icon = ui::Image::filled(ui::Color::white(), {5, 5});
    // Given both an image and an icon, the image view shows the icon.
    EXPECT_EQ(ui::make<BubbleView>(ui::Size{10, 10}, ui::EdgeInsets{}, image, icon)->imageView()->image(),
              icon);
    EXPECT_EQ(ui::make<BubbleView>(ui::Size{10, 10}, ui::EdgeInsets{}, image)->imageView()->image(), image);
}

// A bar that offers its label's text as a property of its own.
class QuestionBar {
public:
    // One static proxy serves every QuestionBar, and each call reaches through the given object's
    // own label_.
    static const AnyProxy<QuestionBar, std::string> question;
    std::string questionText() const { return question.get(*this); }
    void setQuestionText(std::string text) { question.set(*this, std::move(text)); }
    const ui::Label& label() const { return *label_; }

private:
    std::shared_ptr<ui::Label> label_ = std::make_shared<ui::Label>("Which is clearer?");
};

const AnyProxy<QuestionBar, std::string> QuestionBar::question =
    AnyProxy<QuestionBar, std::string>::through(&QuestionBar::label_, &ui::Label::text, &ui::Label::setText);

TEST(AnyProxy, ReadsAndWritesTheValueWhereItLives) {
    QuestionBar bar, other;
    EXPECT_EQ(bar.questionText(), "Which is clearer?");
    bar.setQuestionText("Red or green?");
    EXPECT_EQ(bar.label().text(), "Red or green?") << "written through at once";
    EXPECT_EQ(bar.questionText(), "Red or green?");
    EXPECT_EQ(other.questionText(), "Which is clearer?") << "each object has its own value";
}

}  // namespace
}  // namespace vistrel
