/*
 * Tests ExtendedButton, whose touch area tap-area insets can widen or narrow. It dims to a
 * highlight alpha while pressed, restores the alpha it had before, and passes its shadow colour to
 * its layer. The fixture shows a 20-by-20 button at (100, 100) and counts touchUpInside actions in
 * taps.
 */
#include <gtest/gtest.h>

#include "fundrel_ui/ExtendedButton.h"
#include "ui/controllers/ViewController.h"
#include "ui/hosts/HeadlessHost.h"

namespace fundrel_ui {
namespace {

class ExtendedButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.show(screen);
        button = std::make_shared<ExtendedButton>(ui::Rect{100, 100, 20, 20});
        screen->view()->addSubview(button);
        tapped = button->addAction(ui::ControlEvents::touchUpInside,
                                   [this](ui::Control&, const ui::Event*) { ++taps; });
        host.runUntilIdle();
    }
    ui::HeadlessHost host{ui::DeviceProfile::flat()};
    std::shared_ptr<ui::ViewController> screen = ui::make<ui::ViewController>();
    std::shared_ptr<ExtendedButton> button;
    int taps = 0;
    // Holds the token addAction returned for as long as the fixture lives.
    reactive::AnyCancellable tapped;
};

TEST_F(ExtendedButtonTest, NegativeTapAreaInsetsWidenTheTouchArea) {
    host.tap({95, 110});
    EXPECT_EQ(taps, 0) << "outside the bounds without insets";
    // With -15 on every edge the touch area spans 85 to 135 on both axes. Points at 86, 95 and 134
    // hit, and 84 and 136 miss.
    button->setTapAreaInsets(ui::EdgeInsets::all(-15));
    for (ui::Point p : {ui::Point{86, 86}, ui::Point{95, 110}, ui::Point{134, 134}}) host.tap(p);
    EXPECT_EQ(taps, 3);
    host.tap({84, 110});
    host.tap({136, 110});
    EXPECT_EQ(taps, 3) << "beyond the widened area";
}

TEST_F(ExtendedButtonTest, PositiveInsetsNarrowIt) {
    // An inset of 5 shrinks the area to 105 through 115, so 102 falls outside and 110 inside.
    button->setTapAreaInsets(ui::EdgeInsets::all(5));
    host.tap({102, 102});
    EXPECT_EQ(taps, 0);
    host.tap({110, 110});
    EXPECT_EQ(taps, 1);
}

TEST_F(ExtendedButtonTest, DimsWhileHighlightedAndGetsItsOwnAlphaBack) {
    button->setAlpha(0.8);
    host.touchDown({110, 110});
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_DOUBLE_EQ(button->alpha(), ExtendedButton::defaultHighlightAlpha);
    host.touchMove({300, 300});  // dragged out: no longer highlighted
    // The 0.8 set before the touch returns whenever the highlight ends, whether by dragging out or
    // by release.
    EXPECT_DOUBLE_EQ(button->alpha(), 0.8);
    host.touchMove({110, 110});
    EXPECT_DOUBLE_EQ(button->alpha(), ExtendedButton::defaultHighlightAlpha);
    host.touchUp({110, 110});
    EXPECT_DOUBLE_EQ(button->alpha(), 0.8);

    button->setHightlightAlpha(1);
    host.touchDown({110, 110});
    EXPECT_DOUBLE_EQ(button->alpha(), 1);
    host.touchUp({110, 110});
    EXPECT_DOUBLE_EQ(button->alpha(), 0.8);
}

TEST_F(ExtendedButtonTest, ShadowColourGoesToTheLayer) {
    button->setShadowColor(ui::Color::red().withAlpha(0.5));
    EXPECT_EQ(button->shadowColor(), ui::Color::red().withAlpha(0.5));
    EXPECT_EQ(button->layer().shadowColor(), ui::Color::red().withAlpha(0.5));
}

}  // namespace
}  // namespace fundrel_ui
