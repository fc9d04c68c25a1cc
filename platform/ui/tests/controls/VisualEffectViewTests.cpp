#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "testsupport/MatchesReference.h"
#include "ui/animation/FrameScheduler.h"
#include "ui/animation/PropertyAnimator.h"
#include "ui/animation/ViewAnimation.h"
#include "ui/controllers/ViewController.h"
#include "ui/controls/Label.h"
#include "ui/controls/VisualEffectView.h"
#include "ui/hosts/HeadlessHost.h"

namespace ui {
namespace {

double luminance(Color c) {
    return (c.r + c.g + c.b) / 3;
}

// Black stripes `width` points wide and as far apart, from `top` down to `bottom`.
void addStripes(View& view, double width, double top, double bottom) {
    for (double x = 0; x < 390; x += 2 * width) {
        auto stripe = std::make_shared<View>(Rect{x, top, width, bottom - top});
        stripe->setBackgroundColor(Color::black());
        view.addSubview(stripe);
    }
}

// White with black vertical stripes 40 points wide in the upper half and 5 points wide in the
// lower half, under a blur view that covers the screen.
class BlurFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto screen = ui::make<ViewController>();
        screen->view()->setBackgroundColor(Color::white());
        addStripes(*screen->view(), 40, 0, 422);
        addStripes(*screen->view(), 5, 422, 844);
        blur = std::make_shared<VisualEffectView>();
        blur->setFrame({0, 0, 390, 844});
        screen->view()->addSubview(blur);
        host.show(screen);
    }
    Color at(double x, double y) { return host.snapshot().pixel(int(x), int(y)); }

    HeadlessHost host{DeviceProfile::flat()};
    std::shared_ptr<VisualEffectView> blur;
};

TEST_F(BlurFixture, WithoutAnEffectTheBackdropShowsAsItIs) {
    EXPECT_EQ(at(20, 200), Color::black());
    EXPECT_EQ(at(60, 200), Color::white());
}

TEST_F(BlurFixture, AFullBlurMixesTheStripesAndTintsThem) {
    blur->setEffect(BlurEffect{BlurEffect::Style::dark});
    EXPECT_EQ(blur->strength(), 1);
    // Fine stripes under a 16-point blur become an even grey, which the dark tint dims.
    Color tint = VisualEffectView::tint(BlurEffect::Style::dark);
    double expected = 0.5 * (1 - tint.a) + tint.r * tint.a;
    EXPECT_NEAR(luminance(at(102, 600)), expected, 0.03);
    EXPECT_NEAR(luminance(at(107, 600)), expected, 0.03);
    // Wide ones keep some of their contrast.
    EXPECT_GT(luminance(at(60, 200)) - luminance(at(20, 200)), 0.05);
}

TEST_F(BlurFixture, AQuarterBlurSoftensOnlyNearTheEdges) {
    auto animator = std::make_shared<PropertyAnimator>(
        1.0, AnimationCurve::linear, [this] { blur->setEffect(BlurEffect{BlurEffect::Style::dark}); });
    animator->setPausesOnCompletion(true);
    animator->setFractionComplete(0.25);
    EXPECT_DOUBLE_EQ(blur->strength(), 0.25);
    EXPECT_FALSE(FrameScheduler::shared().isActive());
    // A 4-point blur leaves the middle of a 40-point stripe alone and greys its edge.
    Color tint = VisualEffectView::tint(BlurEffect::Style::dark);
    double tintAlpha = tint.a * 0.25;
    double expectedWhite = 1 * (1 - tintAlpha) + tint.r * tintAlpha;
    EXPECT_NEAR(luminance(at(60, 200)), expectedWhite, 0.02);
    double edge = luminance(at(40, 200));
    EXPECT_GT(edge, 0.3);
    EXPECT_LT(edge, 0.7);
}

TEST_F(BlurFixture, TheBlurFollowsAnAnimationBlock) {
    ViewAnimation::animate(1, 0, {AnimationCurve::linear}, [this] { blur->setEffect(BlurEffect{}); });
    EXPECT_EQ(blur->strength(), 0);
    host.advance(0.5);
    EXPECT_NEAR(blur->strength(), 0.5, 1e-6);
    host.advance(0.5);
    EXPECT_EQ(blur->strength(), 1);
    ViewAnimation::animate(1, 0, {AnimationCurve::linear}, [this] { blur->setEffect(std::nullopt); });
    host.advance(0.25);
    EXPECT_NEAR(blur->strength(), 0.75, 1e-6);
    // A shorter change takes over; the older one, ending later, no longer counts.
    ViewAnimation::animate(0.5, 0, {AnimationCurve::linear}, [this] { blur->setEffect(BlurEffect{}); });
    host.advance(1);
    EXPECT_EQ(blur->strength(), 1);
}

TEST(BlurEdgeTest, AScreenWideBlurDoesNotDarkenAtTheScreensEdges) {
    HeadlessHost host{DeviceProfile::flat()};
    auto screen = ui::make<ViewController>();
    screen->view()->setBackgroundColor(Color::white());
    auto blur = std::make_shared<VisualEffectView>(BlurEffect{BlurEffect::Style::light});
    blur->setFrame({0, 0, 390, 844});
    screen->view()->addSubview(blur);
    host.show(screen);
    Image frame = host.snapshot();
    Color middle = frame.pixel(195, 422);
    for (auto [x, y] : {std::pair{0, 0}, {389, 0}, {0, 843}, {389, 843}, {195, 0}})
        EXPECT_NEAR(luminance(frame.pixel(x, y)), luminance(middle), 0.01) << x << ", " << y;
}

// A blur over one colour leaves that colour, opaque, under its tint: the box passes keep the
// mean of equal pixels exactly, so nothing of the backdrop is lost at each pass.
TEST(BlurEdgeTest, OneColourStaysThatColourUnderTheTint) {
    HeadlessHost host{DeviceProfile::flat()};
    auto screen = ui::make<ViewController>();
    screen->view()->setBackgroundColor(Color::hex(0x3C9DF0));
    auto blur = std::make_shared<VisualEffectView>(BlurEffect{BlurEffect::Style::light});
    blur->setFrame({0, 0, 390, 844});
    screen->view()->addSubview(blur);
    host.show(screen);
    Color tint = VisualEffectView::tint(BlurEffect::Style::light);
    Color under = Color::hex(0x3C9DF0);
    auto over = [&](double c, double t) { return c * (1 - tint.a) + t * tint.a; };
    for (auto [x, y] : {std::pair{195, 422}, {0, 0}, {389, 843}}) {
        Color c = host.snapshot().pixel(x, y);
        EXPECT_EQ(c.a, 1) << x << ", " << y;
        EXPECT_NEAR(c.r, over(under.r, tint.r), 1.0 / 255) << x << ", " << y;
        EXPECT_NEAR(c.g, over(under.g, tint.g), 1.0 / 255) << x << ", " << y;
        EXPECT_NEAR(c.b, over(under.b, tint.b), 1.0 / 255) << x << ", " << y;
    }
}

// A popup over a busy screen: the screen blurred at a quarter of the dark blur, a white card with
// a soft shadow in the middle. Written for a person to look at.
TEST(BlurSnapshot, PopupBlurOverContent) {
    HeadlessHost host{DeviceProfile::phone()};
    auto screen = ui::make<ViewController>();
    screen->view()->setBackgroundColor(Color::hex(0xF2F4F8));
    const Color colours[] = {Color::hex(0x3C9DF0), Color::hex(0x4CC38A), Color::hex(0xF5A623),
                             Color::hex(0xE94F64)};
    for (int i = 0; i < 8; ++i) {
        auto card = std::make_shared<View>(Rect{20 + (i % 2) * 180.0, 70 + (i / 2) * 180.0, 170, 160});
        card->setBackgroundColor(colours[i % 4]);
        card->layer().setCornerRadius(20);
        auto title = std::make_shared<Label>("Card " + std::to_string(i + 1));
        title->setFont(Font::system(22, FontWeight::bold));
        title->setTextColor(Color::white());
        title->setFrame({16, 16, 140, 30});
        card->addSubview(title);
        screen->view()->addSubview(card);
    }
    host.show(screen);

    auto popup = ui::make<ViewController>();
    popup->setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
    auto blur = std::make_shared<VisualEffectView>();
    blur->setFrame({0, 0, 390, 844});
    popup->view()->addSubview(blur);
    auto animator = std::make_shared<PropertyAnimator>(
        1.0, AnimationCurve::linear, [&] { blur->setEffect(BlurEffect{BlurEffect::Style::dark}); });
    animator->setPausesOnCompletion(true);
    animator->setFractionComplete(0.25);
    auto card = std::make_shared<View>(Rect{35, 222, 320, 400});
    card->setBackgroundColor(Color::white());
    card->layer().setCornerRadius(20);
    card->layer().setShadowColor(Color::black().withAlpha(0.1));
    card->layer().setShadowOpacity(1);
    card->layer().setShadowRadius(10);
    card->layer().setShadowOffset({0, 5});
    popup->view()->addSubview(card);
    screen->present(popup, false);

    EXPECT_TRUE(testsupport::matchesReference(host, "ui", "popup-blur"));
    // The card is white; beside it the screen shows through, blurred and dimmed.
    Image frame = host.snapshot();
    EXPECT_EQ(frame.pixel(195 * 3, 422 * 3), Color::white());
    Color beside = frame.pixel(10 * 3, 100 * 3);
    EXPECT_LT(luminance(beside), luminance(Color::hex(0xF2F4F8)));
}

}  // namespace
}  // namespace ui
