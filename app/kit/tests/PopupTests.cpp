/*
 * Tests a popup controller that shows a card over a blurred screen, and the transition delegate
 * and animator that move it in and out, on a headless host whose clock the tests advance by hand.
 * Most tests use the PopupTest fixture, which shows a busy screen and builds a CountingPopup that
 * counts outside taps and button taps. The fixture hands the popup a RecordingFeedback, so the
 * "popup in" and "popup out" calls can be checked in order. Animated cases step time one frame at
 * a time and read the scale and opacity of the presentation layer. The two PopupTransition tests
 * drive the delegate and the animator directly with hand-made transition contexts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "RecordingFeedback.h"
#include "kit/MakeButton.h"
#include "kit/Popup.h"
#include "kit/PopupTransitioningAnimator.h"
#include "kit/PopupTransitioningDelegate.h"
#include "testsupport/MatchesReference.h"
#include "ui/controllers/TransitionContext.h"
#include "ui/controls/Label.h"
#include "ui/controls/PageControl.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/views/Make.h"

namespace vistrel {
namespace {

// A popup with a button on its card that counts what reaches it.
class CountingPopup : public Popup {
public:
    using Popup::Popup;
    // Counts the taps the popup routes to didTapOutside, so tests can tell them apart from taps on
    // the card or on its button.
    void didTapOutside() override { ++outsideTaps; }
    std::shared_ptr<PressableButton> button;
    int outsideTaps = 0;
    int buttonTaps = 0;
    // Held as a member for the popup's life; the action it belongs to adds one to buttonTaps on
    // each touch-up inside.
    reactive::AnyCancellable buttonTap;

protected:
    void viewDidLoad() override {
        Popup::viewDidLoad();
        button =
            makeButton(nullptr, "Got it", ui::Color::white(), ui::Font::system(17, ui::FontWeight::semibold));
        button->setBackgroundColor(ui::Color::hex(0x5E5CE6));
        button->layer().setCornerRadius(12);
        // The frame is in the card's coordinates: on the normal 320 x 400 card placed at (35,
        // 222), the button covers x 75 to 315 and y 542 to 592 on screen.
        button->setFrame({40, 320, 240, 50});
        buttonTap = button->addAction(ui::ControlEvents::touchUpInside,
                                      [this](ui::Control&, const ui::Event*) { ++buttonTaps; });
        contentView()->addSubview(button);
    }
};

// A screen with something to blur: coloured cards and text.
std::shared_ptr<ui::ViewController> busyScreen() {
    // Eight 160-point cards in two columns and four rows: i % 2 puts x at 25 or 205, i / 2 puts y
    // at 80, 260, 440 or 620, and the colours repeat every four cards.
    auto screen = ui::make<ui::ViewController>();
    const auto& view = screen->view();
    view->setBackgroundColor(ui::Color::hex(0xF2F2F7));
    const ui::Color colors[] = {ui::Color::hex(0x5E5CE6), ui::Color::hex(0x30B0C7), ui::Color::hex(0xFF9F0A),
                                ui::Color::hex(0x34C759)};
    for (int i = 0; i < 8; ++i) {
        auto card =
            std::make_shared<ui::View>(ui::Rect{25.0 + (i % 2) * 180, 80.0 + (i / 2) * 180, 160, 160});
        card->setBackgroundColor(colors[i % 4]);
        card->layer().setCornerRadius(20);
        auto label = std::make_shared<ui::Label>("Test " + std::to_string(i + 1));
        label->setFont(ui::Font::system(22, ui::FontWeight::bold));
        label->setTextColor(ui::Color::white());
        label->setFrame({16, 16, 128, 30});
        card->addSubview(label);
        view->addSubview(card);
    }
    return screen;
}

class PopupTest : public ::testing::Test {
protected:
    void SetUp() override { host.show(screen); }
    // Reads component a of the workspace's in-flight transform, which for a pure scale transform
    // is the scale factor.
    double shownScale() const { return popup->workspace()->layer().presentation().transform.a; }
    double shownAlpha() const { return popup->view()->layer().presentation().opacity; }

    // Declared before popup because members are built in declaration order and the popup's
    // initializer takes this feedback.
    std::shared_ptr<RecordingFeedback> feedback = std::make_shared<RecordingFeedback>();
    ui::HeadlessHost host;
    std::shared_ptr<ui::ViewController> screen = busyScreen();
    std::shared_ptr<CountingPopup> popup = ui::make<CountingPopup>(Popup::ContentSize::normal(), feedback);
};

TEST_F(PopupTest, OverFullScreenCardCentredBlurAtAQuarter) {
    int completions = 0;
    screen->present(popup, false, [&] { ++completions; });
    host.runUntilIdle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(popup->modalPresentationStyle(), ui::ModalPresentationStyle::overFullScreen);
    EXPECT_TRUE(popup->isModalInPresentation());
    EXPECT_EQ(screen->view()->window(), host.window().get()) << "the screen stays under the popup";
    // The card is centred on the 390 x 844 window: x = (390 - 320) / 2 = 35 and y = (844 - 400) /
    // 2 = 222.
    EXPECT_EQ(popup->contentView()->frame(), (ui::Rect{35, 222, 320, 400}));
    EXPECT_EQ(popup->workspace()->frame(), (ui::Rect{0, 0, 390, 844}));
    EXPECT_EQ(popup->blurView()->frame(), (ui::Rect{0, 0, 390, 844}));
    EXPECT_DOUBLE_EQ(popup->blurView()->intensity(), 0.25);
    EXPECT_DOUBLE_EQ(popup->blurView()->strength(), 0.25);
    // Two more seconds show that the blur strength is a fixed level, not the start of an
    // animation.
    host.advance(2);
    EXPECT_DOUBLE_EQ(popup->blurView()->strength(), 0.25) << "the blur holds at a quarter";
    EXPECT_EQ(popup->contentView()->layer().cornerRadius(), 20);
    EXPECT_EQ(popup->contentView()->layer().shadowPath(), ui::Path::roundedRect({0, 0, 320, 400}, 20));
}

TEST(PopupContentSize, NormalOrCustom) {
    EXPECT_EQ(Popup::ContentSize::normal().size(), (ui::Size{320, 400}));
    EXPECT_EQ(Popup::ContentSize::custom({300, 200}).size(), (ui::Size{300, 200}));
    EXPECT_EQ(Popup::ContentSize::normal(), Popup::ContentSize::normal());
    EXPECT_EQ(Popup::ContentSize::custom({300, 200}), Popup::ContentSize::custom({300, 200}));
    EXPECT_NE(Popup::ContentSize::custom({300, 200}), Popup::ContentSize::custom({300, 201}));
    // A custom size equal to the normal one still compares unequal, so equality tells the two
    // kinds apart and not just their sizes.
    EXPECT_NE(Popup::ContentSize::custom({320, 400}), Popup::ContentSize::normal());

    ui::HeadlessHost host;
    auto screen = ui::make<ui::ViewController>();
    host.show(screen);
    // A null feedback is accepted, and the popup still presents.
    auto custom = ui::make<Popup>(Popup::ContentSize::custom({300, 200}), nullptr);
    screen->present(custom, false);
    host.runUntilIdle();
    // The card is centred: (390 - 300) / 2 = 45 and (844 - 200) / 2 = 322.
    EXPECT_EQ(custom->contentView()->frame(), (ui::Rect{45, 322, 300, 200}));
}

TEST_F(PopupTest, EntranceOvershootsThenSettlesAtIdentityInItsDuration) {
    screen->present(popup, true);
    // The feedback comes at the start of the animated transition, before any time passes.
    EXPECT_EQ(feedback->calls, std::vector<std::string>{"popup in"}) << "with the start";
    EXPECT_NEAR(shownScale(), 0.5, 1e-9);
    EXPECT_NEAR(shownAlpha(), 0, 1e-9);
    double highest = 0;
    // Twenty frames of 1/60 s reach 0.333 s, short of the 0.35 s entrance, so the highest scale
    // seen must come from the spring's overshoot.
    for (int frame = 0; frame < 20; ++frame) {  // 0.333 s
        host.advance(1.0 / 60);
        highest = std::max(highest, shownScale());
        EXPECT_LE(shownAlpha(), 1.0);
    }
    EXPECT_GT(highest, 1.0) << "the spring overshoots";
    // Steps from 20/60 s to just past 0.35 s; the extra microsecond keeps rounding from leaving
    // the animation one tick short of its end.
    host.advance(0.35 - 20.0 / 60 + 1e-6);
    EXPECT_EQ(popup->workspace()->transform(), ui::Transform::identity());
    EXPECT_NEAR(shownScale(), 1.0, 1e-9);
    EXPECT_NEAR(shownAlpha(), 1.0, 1e-9);
    EXPECT_FALSE(popup->workspace()->layer().hasPresentation()) << "settled at 0.35 s";
    EXPECT_FALSE(host.window()->isTransitioning());
}

TEST_F(PopupTest, ExitFallsSteadilyToThreeQuartersAndTransparentThenRemovesTheView) {
    screen->present(popup, false);
    host.runUntilIdle();
    // Cleared after the presentation, so only the dismissal's call is checked.
    feedback->calls.clear();
    bool done = false;
    popup->dismiss(true, [&] { done = true; });
    EXPECT_EQ(feedback->calls, std::vector<std::string>{"popup out"});
    double lastScale = shownScale(), lastAlpha = shownAlpha();
    EXPECT_NEAR(lastScale, 1, 1e-9);
    // Fourteen frames reach about 0.233 s, inside the 0.25 s exit. Each step checks that scale and
    // opacity only fall and that the scale never goes below 0.75.
    for (int frame = 0; frame < 14; ++frame) {  // to 0.233 s
        host.advance(1.0 / 60);
        EXPECT_LE(shownScale(), lastScale + 1e-12) << "no overshoot on the way out";
        EXPECT_LE(shownAlpha(), lastAlpha + 1e-12);
        EXPECT_GE(shownScale(), 0.75 - 1e-12);
        lastScale = shownScale(), lastAlpha = shownAlpha();
    }
    EXPECT_FALSE(done);
    // Until the exit ends, the popup's view is still in the window and the completion has not run.
    EXPECT_EQ(popup->view()->window(), host.window().get());
    host.advance(0.25 - 14.0 / 60 + 1e-6);
    EXPECT_TRUE(done);
    EXPECT_EQ(popup->view()->superview(), nullptr) << "the popup's view is gone";
    // The model values stay at the exit's end state: scale 0.75 and alpha 0.
    EXPECT_EQ(popup->workspace()->transform(), ui::Transform::scale(0.75));
    EXPECT_EQ(popup->view()->alpha(), 0);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(PopupTest, UnanimatedPresentationCompletesAtOnceAndStillWhooshes) {
    bool done = false;
    screen->present(popup, false, [&] { done = true; });
    // Without animation, the completion runs inside present itself, before the host runs.
    EXPECT_TRUE(done);
    EXPECT_EQ(feedback->calls, std::vector<std::string>{"popup in"});
    feedback->calls.clear();
    EXPECT_EQ(popup->workspace()->transform(), ui::Transform::identity());
    EXPECT_EQ(popup->view()->alpha(), 1);
    EXPECT_FALSE(popup->view()->layer().hasPresentation());

    done = false;
    popup->dismiss(false, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(feedback->calls, std::vector<std::string>{"popup out"});
    EXPECT_EQ(popup->view()->superview(), nullptr);
}

TEST_F(PopupTest, TapsOutsideTheCardReachDidTapOutsideAndTheCardsButtonGetsItsTouch) {
    screen->present(popup, false);
    host.runUntilIdle();
    // Left of the card's edge at x 35, so it counts as outside.
    host.tap({10, 100});
    EXPECT_EQ(popup->outsideTaps, 1);
    // The card spans x 35 to 355 and y 222 to 622, and the button's top is at 542, so this tap
    // hits neither the outside nor the button.
    host.tap({195, 300});  // on the card, off the button
    EXPECT_EQ(popup->outsideTaps, 1);
    host.tap(*popup->button);
    EXPECT_EQ(popup->buttonTaps, 1);
    EXPECT_EQ(popup->outsideTaps, 1);
    // An outside tap only calls didTapOutside; the popup does not dismiss itself.
    EXPECT_EQ(screen->presentedViewController(), popup) << "a plain popup stays open";
}

TEST(PopupTransition, DurationsScalesAndDirectionOfTheDelegatesAnimators) {
    PopupTransitioningDelegate delegate(nullptr);
    auto in = std::dynamic_pointer_cast<PopupTransitioningAnimator>(
        delegate.animationControllerForPresented(nullptr, nullptr, nullptr));
    auto out = std::dynamic_pointer_cast<PopupTransitioningAnimator>(
        delegate.animationControllerForDismissed(nullptr));
    ASSERT_TRUE(in && out);
    // The delegate marks the presentation animator as presenting and the dismissal animator as
    // not, and both carry the same scales and durations.
    EXPECT_TRUE(in->context().presenting);
    EXPECT_FALSE(out->context().presenting);
    for (const auto& animator : {in, out}) {
        EXPECT_EQ(animator->context().scaleIn, 0.5);
        EXPECT_EQ(animator->context().scaleOut, 0.75);
        EXPECT_EQ(animator->context().durationIn, 0.35);
        EXPECT_EQ(animator->context().durationOut, 0.25);
    }
    auto context = [](bool animated) {
        return std::make_shared<ui::TransitionContext>(nullptr, nullptr, nullptr, animated, true,
                                                       [](bool) {});
    };
    // The duration is 0 for a null context and for an unanimated one; only an animated context
    // gets 0.35 s in and 0.25 s out.
    EXPECT_EQ(in->transitionDuration(nullptr), 0);
    EXPECT_EQ(in->transitionDuration(context(false).get()), 0);
    EXPECT_EQ(in->transitionDuration(context(true).get()), 0.35);
    EXPECT_EQ(out->transitionDuration(context(true).get()), 0.25);
}

TEST(PopupTransition, AControllerThatIsNoPopupCompletesAsNotFinishedSilently) {
    auto feedback = std::make_shared<RecordingFeedback>();
    ui::HeadlessHost host;
    auto screen = ui::make<ui::ViewController>();
    host.show(screen);
    auto plain = ui::make<BaseViewController>();
    std::optional<bool> result;
    auto context = std::make_shared<ui::TransitionContext>(host.window(), screen, plain, true, true,
                                                           [&](bool finished) { result = finished; });
    // These values match the ones the delegate's animators carry: presenting, scales 0.5 and 0.75,
    // durations 0.35 and 0.25.
    PopupTransitioningAnimator animator({true, 0.5, 0.75, 0.35, 0.25}, feedback);
    animator.animateTransition(*context);
    // A presented controller that is not a Popup ends the transition at once as not finished, and
    // no feedback is given.
    EXPECT_EQ(result, false);
    EXPECT_TRUE(feedback->calls.empty());

    result.reset();
    // A null presenting controller ends the same way, as not finished.
    auto missing = std::make_shared<ui::TransitionContext>(host.window(), nullptr, plain, true, true,
                                                           [&](bool finished) { result = finished; });
    animator.animateTransition(*missing);
    EXPECT_EQ(result, false);
}

TEST_F(PopupTest, Snapshot) {
    auto title = std::make_shared<ui::Label>("Cover your left eye");
    title->setFont(ui::Font::system(24, ui::FontWeight::bold));
    title->setTextAlignment(ui::TextAlignment::center);
    title->setFrame({20, 40, 280, 60});
    popup->contentView()->addSubview(title);
    auto pages = std::make_shared<ui::PageControl>();
    pages->setNumberOfPages(3);
    pages->setProgress(1);
    pages->setPageIndicatorTintColor(ui::Color::hex(0xD1D1D6));
    pages->setCurrentPageIndicatorTintColor(ui::Color::hex(0x5E5CE6));
    pages->setFrame({110, 280, 100, 20});
    popup->contentView()->addSubview(pages);
    screen->present(popup, true);
    // One second is well past the 0.35 s entrance, so the picture shows the settled popup.
    host.advance(1);
    EXPECT_TRUE(testsupport::matchesReference(host, "kit", "popup"));
    auto picture = host.snapshot();
    // Pixels are read at three times the point coordinates. Point (195, 250) lies inside the card,
    // above the title that starts at y 262, and (10, 10) lies on the blurred backdrop.
    auto card = picture.pixel(195 * 3, 250 * 3), backdrop = picture.pixel(10 * 3, 10 * 3);
    EXPECT_EQ(card, ui::Color::white());
    EXPECT_LT(backdrop.r, 0.9) << "the screen below is dimmed by the dark blur";
}

}  // namespace
}  // namespace vistrel
