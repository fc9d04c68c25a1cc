/*
 * Tests for the screen that describes a single vision test: the exact title and description texts,
 * the layout on a phone profile, the compare slider and how it reacts to drags, the caption
 * capsule's sizing, the close and start feedback sent to the delegate, and scrolling on a smaller
 * screen. The fixture owns a fake world that records haptics and sounds, a headless host, and a
 * recording delegate. Its `show` builds the controller, attaches the delegate, shows it and lets
 * layout settle, so frames read afterwards are final. Tests then read window frames, drive touches
 * through the host, and compare renders with stored reference pictures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "resources/AppFont.h"
#include "resources/Asset.h"
#include "resources/VisionTestImages.h"
#include "scenes/WorldFeedback.h"
#include "scenes/vision/about/VisionTestAboutText.h"
#include "scenes/vision/about/VisionTestAboutViewController.h"
#include "scenes/vision/list/VisionTestTitle.h"
#include "testsupport/FakeWorld.h"
#include "testsupport/GeometryPrinting.h"
#include "testsupport/MatchesReference.h"
#include "testsupport/PlainScreen.h"
#include "testsupport/SamePicture.h"
#include "testsupport/ScreenGeometry.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/views/Make.h"
#include "vision/about/VisionTestCompareLabel.h"

namespace vistrel {
namespace {

using testsupport::samePicture;
using testsupport::windowFrame;
using Slider = VisionTestCompareSliderView;

// Counts code points in UTF-8 text by skipping continuation bytes, which have the form 10xxxxxx. A
// three-byte character such as U+2019 therefore counts once, because its last two bytes are
// continuation bytes.
std::size_t codePoints(const std::string& text) {
    // Empty text gives zero.
    std::size_t count = 0;
    for (unsigned char byte : text)
        if ((byte & 0xC0) != 0x80) ++count;
    return count;
}

// Records what the description screen asks of its delegate.
class RecordingDelegate final : public VisionTestAboutViewControllerDelegate {
public:
    // Records the cancel together with the test of the screen that sent it.
    void visionTestAboutDidCancel(VisionTestAboutViewController& screen) override {
        calls.push_back("cancel " + std::string(rawValue(screen.test())));
    }
    // Records the test the screen asks to start and the screen's own test, so an expectation can
    // check that the two agree.
    void visionTestAbout(VisionTestAboutViewController& screen, VisionTest test) override {
        calls.push_back("start " + std::string(rawValue(test)) + " from " +
                        std::string(rawValue(screen.test())));
    }
    // Calls in the order they arrived, shared by every screen that has this delegate.
    std::vector<std::string> calls;
};

// The whole texts, their spelling included: the colour text's two paragraphs joined by a line
// break, with the right single quotation mark (U+2019) in its "That's"; the acuity text's joined by
// a blank, a zero-width non-joiner (U+200C) and a line break; the en dash (U+2013) of the
// astigmatism text.
TEST(VisionTestTexts, TitlesAndDescriptionsAreTheTestsOwnWordForWord) {
    // `characters` is the expected count of code points, not bytes, so each multibyte character in
    // `text` counts as one.
    struct Case {
        VisionTest test;
        std::string title;
        std::size_t characters;
        std::string text;
    };
    // Spelling slips in the literals are deliberate: the comparison is word for word against the
    // screen's own text.
    const std::vector<Case> cases{
        {VisionTest::colorBlindness, "Color Blindness", 382,
         "Color blindness is where an individual sees colors in a different way. For example, this "
         "may result in reds, greens, browns, oranges, blues, purples, pinks, and yellows being "
         "difficult to distinguish between.\nIt is thought that color blindness affects between five "
         "to ten percent of the entire population of the United States. That\u2019s anywhere from 1.6 "
         "million to 3.2 million people."},
        {VisionTest::visualAcuity, "Visual Acuity", 282,
         "Acuity of vision is a term used to describe the clearness or sharpness of your vision. "
         "\u200C\nVisual acuity is the most common clinical measurement of how your eyes function. "
         "It's usually one of the first tests taken during a comprehensive eye exam to determine how "
         "sharp your vision is."},
        {VisionTest::contrastVision, "Contrast Vision", 363,
         "Contrast vision (the ability to detect different shades of grey) is important for many "
         "reasons, incluing good night vision. It can change gradually, which means you may not "
         "notice small changes in your vision. That's why it's important to check your eyes at "
         "regular intervals. You can do this with our screenings and follow up with an optometrist "
         "for a full test."},
        {VisionTest::visualField, "Visual Field", 434,
         "The visual field is described as the space in which we perceive light and detect objects. "
         "This space can be reduced by certain eye diseases or neurological causes and can worsen "
         "over time. A normal central field of vision is important to many everyday tasks such as "
         "reading and working in the office, whereas our peripheral field of vision provides us with "
         "important information whilst viewing things further afield and driving a car."},
        {VisionTest::astigmatism, "Astigmatism", 270,
         "Astigmatism means your eye is shaped more like a rugby ball than a football, so light is "
         "focused at more than 1 place in the eye. This can cause: blurred vision. headaches. eye "
         "strain (you may notice this after concentrating for a long time \u2013 on a computer, for "
         "example)"},
    };
    // Runs every case, so a failure in one case does not hide failures in the others.
    for (const auto& c : cases) {
        // Labels any failure with the test's raw value.
        SCOPED_TRACE(std::string(rawValue(c.test)));
        EXPECT_EQ(title(c.test), c.title);
        EXPECT_EQ(aboutText(c.test), c.text);
        // Checks the length independently of the byte comparison, so an invisible character such
        // as the U+200C in the acuity text is counted as exactly one.
        EXPECT_EQ(codePoints(aboutText(c.test)), c.characters);
    }
}

class VisionTestAboutTest : public ::testing::Test {
protected:
    // Shows the description of `test` full screen and lets it settle.
    std::shared_ptr<VisionTestAboutViewController> show(VisionTest test) {
        // The screen's feedback comes from the fake world, so haptics and sounds it plays can be
        // read back from `world`.
        auto screen = ui::make<VisionTestAboutViewController>(WorldFeedback::make(world.world), test);
        // The delegate is set before the screen is shown, so it is already in place for the first
        // touch.
        screen->setDelegate(delegate);
        host.show(screen);
        // Lets layout and any pending work finish, so the frames the tests read are settled.
        host.runUntilIdle();
        return screen;
    }
    void snapshot(const std::string& name) {
        // Draws the current state first; the match is against a reference picture stored under
        // "scenes" with this name.
        host.render();
        EXPECT_TRUE(testsupport::matchesReference(host, "scenes", name));
    }
    // A point of the slider in window coordinates.
    static ui::Point at(const Slider& slider, double x, double y) {
        // Converting to a null view gives window coordinates, which is what the host's touch calls
        // take.
        return slider.convert(ui::Point{x, y}, nullptr);
    }
    // The divider's centre in the slider's coordinates.
    static double divider(const Slider& slider) { return slider.separator()->frame().midX(); }
    // A finger down at `from` (slider coordinates), moved by `by` in steps of at most 4 points, as a
    // finger moves, then lifted.
    void drag(const Slider& slider, ui::Point from, ui::Point by) {
        // Splits the drag into steps of at most 4 points, with at least one step. For example, a
        // 110-point move gives ceil(27.5) = 28 steps, a (-500, 20) move about ceil(125.1) = 126
        // steps, and a zero move gives 1 step.
        int steps = std::max(1, int(std::ceil(std::hypot(by.x, by.y) / 4)));
        host.drag(at(slider, from.x, from.y), at(slider, from.x + by.x, from.y + by.y), steps);
        // Lets the screen settle after the finger lifts before the caller reads progress or
        // frames.
        host.runUntilIdle();
    }

    testsupport::FakeWorld world;
    // The phone profile is 390 points wide, which the layout numbers below derive from.
    ui::HeadlessHost host{testsupport::phoneProfile()};
    // Held through a shared pointer so a test can drop it with `reset` and check what the screen
    // does without a delegate.
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
};

TEST_F(VisionTestAboutTest, TheScreenIsLaidOutBetweenTheSafeAreasEdges) {
    auto screen = show(VisionTest::colorBlindness);
    EXPECT_EQ(screen->view()->backgroundColor(), Asset::silver().color());

    auto title = windowFrame(*screen->titleLabel());
    EXPECT_EQ(screen->titleLabel()->text(), "Color Blindness");
    // The title sits in a 70-point band and is centred on the 390-point width, at most 330 wide.
    EXPECT_DOUBLE_EQ(title.y(), 47);
    EXPECT_DOUBLE_EQ(title.height(), 70);
    EXPECT_DOUBLE_EQ(title.midX(), 195);
    EXPECT_LE(title.width(), 330);

    auto close = windowFrame(*screen->closeButton());
    // 351 = 390 − 15 − 24: a 24-point button whose right edge is 15 points inside the screen's
    // right edge.
    EXPECT_EQ(close, (ui::Rect{351, 70, 24, 24})) << "its image's size, 15 inside the right edge";
    EXPECT_EQ(screen->closeButton()->tintColor(), Asset::ash().color());
    // Negative insets enlarge the tappable area by 15 points on every side, which the close test
    // below relies on.
    EXPECT_EQ(screen->closeButton()->tapAreaInsets(), (ui::EdgeInsets{-15, -15, -15, -15}));

    auto slider = windowFrame(*screen->compareSliderView());
    // 30-point margins leave 330 points of width, and the height is 330 × 0.65625 = 216.5625.
    EXPECT_EQ(slider, (ui::Rect{30, 142, 330, 330 * 0.65625}));

    auto start = windowFrame(*screen->startButton());
    EXPECT_EQ(start, (ui::Rect{70, 720, 250, 60})) << "30 above the bottom of the safe area";
    EXPECT_EQ(screen->startButton()->title(ui::ControlState::normal), "Start");
    EXPECT_EQ(screen->startButton()->titleLabel()->font(), appFont(17, ui::FontWeight::bold));
    EXPECT_EQ(screen->startButton()->shadowColor(), Asset::grass().color());
    EXPECT_DOUBLE_EQ(screen->startButton()->layer().shadowOpacity(), 0.4);

    auto scroll = windowFrame(*screen->descriptionScrollView());
    // The scroll view spans the full width, from 25 below the slider down to 20 above the start
    // button.
    EXPECT_EQ(scroll, (ui::Rect{0, slider.maxY() + 25, 390, start.y() - 20 - (slider.maxY() + 25)}));
    EXPECT_FALSE(screen->descriptionScrollView()->showsVerticalScrollIndicator());
    EXPECT_FALSE(screen->descriptionScrollView()->showsHorizontalScrollIndicator());
    EXPECT_TRUE(screen->descriptionScrollView()->alwaysBounceVertical());

    const auto& label = *screen->descriptionLabel();
    EXPECT_EQ(label.text(), aboutText(VisionTest::colorBlindness));
    EXPECT_EQ(label.numberOfLines(), 0);
    EXPECT_EQ(label.textAlignment(), ui::TextAlignment::left);
    EXPECT_EQ(label.font(), appFont(18, ui::FontWeight::regular));
    auto text = windowFrame(label);
    EXPECT_DOUBLE_EQ(text.x(), 30);
    EXPECT_DOUBLE_EQ(text.width(), 330);
    EXPECT_DOUBLE_EQ(text.y(), scroll.y() + 5);
    // The content height adds 5 above and 40 below the text, matching the heights of the top and
    // bottom fades, so the text can scroll fully clear of both.
    EXPECT_DOUBLE_EQ(screen->descriptionScrollView()->contentSize().height, 5 + text.height() + 40);

    auto topFade = windowFrame(*screen->topGradientView());
    auto bottomFade = windowFrame(*screen->bottomGradientView());
    EXPECT_EQ(topFade, (ui::Rect{0, scroll.y(), 390, 5}));
    EXPECT_EQ(bottomFade, (ui::Rect{0, scroll.maxY() - 40, 390, 40}));
    const ui::Color silver = Asset::silver().color();
    // The top fade goes from opaque silver to clear, and the bottom fade is the reverse, so the
    // text blends into the background at both edges.
    EXPECT_EQ(screen->topGradientView()->gradientLayer()->colors(),
              (std::vector<ui::Color>{silver, silver.withAlpha(0)}));
    EXPECT_EQ(screen->bottomGradientView()->gradientLayer()->colors(),
              (std::vector<ui::Color>{silver.withAlpha(0), silver}));
    EXPECT_FALSE(screen->bottomGradientView()->isUserInteractionEnabled()) << "the text scrolls under it";
}

// Checks the slider for every test at its initial 0.6 split, then again after a 110-point drag to
// the left.
TEST_F(VisionTestAboutTest, TheSliderShowsBothPicturesSplitAtSixtyPercentWithTheirCaptions) {
    for (VisionTest test : allVisionTests()) {
        std::string name(rawValue(test));
        SCOPED_TRACE(name);
        auto screen = show(test);
        const auto& slider = *screen->compareSliderView();
        EXPECT_DOUBLE_EQ(slider.progress(), 0.6);
        EXPECT_EQ(Slider::normalTitle.get(slider), "Normal");
        // Only the colour blindness picture gets a named impairment caption.
        EXPECT_EQ(Slider::badTitle.get(slider), test == VisionTest::colorBlindness ? "Protanopia" : "Bad");
        EXPECT_TRUE(samePicture(Slider::normalImage.get(slider), normalImage(test)));
        EXPECT_TRUE(samePicture(Slider::badImage.get(slider), badImage(test)));
        EXPECT_EQ(slider.backgroundColor(), ui::Color::white());
        EXPECT_EQ(slider.layer().shadowColor(), ui::Color::black().withAlpha(0.1));

        // The inner rectangle is 320 x 206.5625: 192 points normal, 128 impaired.
        const ui::Size inner{320, 330 * 0.65625 - 10};
        // The normal side runs from x = 5 to x = 197, and the impaired side from 197 to 325.
        EXPECT_EQ(slider.normalContainer()->frame(), (ui::Rect{5, 5, 192, inner.height}));
        EXPECT_EQ(slider.badContainer()->frame(), (ui::Rect{197, 5, 128, inner.height}));
        EXPECT_TRUE(slider.normalContainer()->clipsToBounds());
        // Each picture fills the whole slider, and its container clips it, so moving the divider
        // reveals more of one picture without shifting either.
        EXPECT_EQ(windowFrame(*slider.normalImageView()), windowFrame(slider))
            << "both pictures fill the slider";
        EXPECT_EQ(windowFrame(*slider.badImageView()), windowFrame(slider));
        // A 2-point separator centred on the divider at 197, so it starts at x = 196.
        EXPECT_EQ(slider.separator()->frame(), (ui::Rect{196, 0, 2, slider.bounds().height()}));
        // A 30-point knob centred on the divider and the slider's middle, so it starts at 197 − 15
        // = 182.
        EXPECT_EQ(slider.knotView()->frame(), (ui::Rect{182, slider.bounds().midY() - 15, 30, 30}));

        // Each caption is centred in its own container, and its corner radius of 12.5 is half its
        // 25-point height.
        for (const auto& [caption, container] :
             {std::pair{slider.normalTitleLabel(), slider.normalContainer()},
              std::pair{slider.badTitleLabel(), slider.badContainer()}}) {
            auto box = caption->frame();
            EXPECT_DOUBLE_EQ(box.midX(), container->bounds().midX());
            EXPECT_DOUBLE_EQ(box.y(), 6);
            EXPECT_DOUBLE_EQ(box.height(), 25);
            EXPECT_GE(box.width(), 70);
            EXPECT_DOUBLE_EQ(caption->layer().cornerRadius(), 12.5);
            EXPECT_EQ(caption->backgroundColor(), ui::Color::white().withAlpha(0.8));
        }
        snapshot("about-" + name);

        // Starts the drag on the divider so it is within reach, at y = 100, inside the pictures.
        drag(slider, {divider(slider), 100}, {-110, 0});
        snapshot("about-" + name + "-dragged");
    }
}

TEST_F(VisionTestAboutTest, TheDividerFollowsADragThatStartsNearItAndStopsAtTheBorder) {
    auto screen = show(VisionTest::visualAcuity);
    const auto& slider = *screen->compareSliderView();
    const double inner = 320;

    // Past the hysteresis of the drag, the divider moves point for point with the finger.
    host.touchDown(at(slider, divider(slider), 100));
    host.touchMove(at(slider, divider(slider) + 12, 100));
    double begun = slider.progress();
    host.touchMove(at(slider, 197 + 12 + 40, 100));
    EXPECT_NEAR((slider.progress() - begun) * inner, 40, 1e-9);
    host.touchUp(at(slider, 197 + 12 + 40, 100));
    double released = slider.progress();
    host.runUntilIdle();
    // Progress read just after lifting must still hold once the host is idle.
    EXPECT_DOUBLE_EQ(slider.progress(), released) << "no snapping after the release";

    // A 400-point drag goes beyond the 320-point inner width, so progress is clamped at 1 and the
    // divider stops at 5 + 320 = 325.
    drag(slider, {divider(slider), 100}, {400, 0});
    EXPECT_DOUBLE_EQ(slider.progress(), 1);
    EXPECT_EQ(slider.normalContainer()->frame(), (ui::Rect{5, 5, inner, slider.bounds().height() - 10}));
    EXPECT_DOUBLE_EQ(slider.badContainer()->frame().width(), 0);
    EXPECT_DOUBLE_EQ(divider(slider), 325) << "at the inner right edge, inside the border";
    snapshot("about-visual-acuity-far-right");

    // A mostly horizontal drag with 20 points of vertical drift still moves the divider, and
    // progress is clamped at 0 with the divider at the left inner edge, x = 5.
    drag(slider, {divider(slider), 60}, {-500, 20});
    EXPECT_DOUBLE_EQ(slider.progress(), 0);
    EXPECT_DOUBLE_EQ(slider.normalContainer()->frame().width(), 0);
    EXPECT_EQ(slider.badContainer()->frame(), (ui::Rect{5, 5, inner, slider.bounds().height() - 10}));
    EXPECT_DOUBLE_EQ(divider(slider), 5);
    snapshot("about-visual-acuity-far-left");
}

TEST_F(VisionTestAboutTest, OnlyADragThatStartsWithinThirtyPointsOfTheDividerMovesIt) {
    auto screen = show(VisionTest::astigmatism);
    const auto& slider = *screen->compareSliderView();
    // The divider starts at x = 197, the 0.6 split.
    const double x = divider(slider);

    // The distance counts where the drag is recognised, once the finger has moved its first
    // 10 points.
    drag(slider, {x + 31, 100}, {80, 0});  // away from it
    drag(slider, {x - 31, 100}, {0, 60});  // along it
    drag(slider, {x - 31, 100}, {-80, 0});
    EXPECT_DOUBLE_EQ(slider.progress(), 0.6);
    EXPECT_DOUBLE_EQ(divider(slider), x);

    // Starting 29 points to the right and moving left, the finger is 19 points away when the drag
    // is recognised, so the divider follows.
    drag(slider, {x + 29, 100}, {-40, 0});
    EXPECT_LT(slider.progress(), 0.6);
}

TEST_F(VisionTestAboutTest, ADragCanStartJustOutsideTheSlidersSides) {
    auto screen = show(VisionTest::contrastVision);
    const auto& slider = *screen->compareSliderView();
    // Puts the divider at the far left first, x = 5.
    drag(slider, {divider(slider), 100}, {-400, 0});
    ASSERT_DOUBLE_EQ(slider.progress(), 0);

    // Starting 11 points left of the slider, the drag does not reach the slider at all, even
    // though the finger would pass within 30 points of the divider.
    drag(slider, {-11, 100}, {100, 0});
    EXPECT_DOUBLE_EQ(slider.progress(), 0) << "11 points outside is outside";
    // Starting 9 points outside is still taken by the slider.
    drag(slider, {-9, 100}, {100, 0});
    EXPECT_GT(slider.progress(), 0.2);

    drag(slider, {divider(slider), 100}, {400, 0});
    ASSERT_DOUBLE_EQ(slider.progress(), 1);
    double right = slider.bounds().width();
    // The same 10-point allowance applies beyond the right side, once the divider is at the far
    // right.
    drag(slider, {right + 9, 100}, {-100, 0});
    EXPECT_LT(slider.progress(), 0.8);
    // The allowance only widens the sides: a point just above the slider is outside even when it
    // is only 1 point to the right.
    EXPECT_FALSE(slider.pointInside({right + 1, -1}, nullptr)) << "not above or below";
}

TEST_F(VisionTestAboutTest, ACaptionCapsuleIsAtLeastSeventyWideAndGrowsWithItsText) {
    // Placed as the slider places it: a left edge, a top and a height, no width.
    auto capsule = ui::make<VisionTestCompareLabel>();
    host.show(ui::make<testsupport::PlainScreen>([&](ui::ViewController& screen) {
        auto& root = *screen.view();
        root.addSubview(capsule);
        auto place = ui::anchors(*capsule);
        ui::LayoutConstraint::activate({place.left().constraintEqualTo(ui::anchors(root).left(), 20),
                                        place.top().constraintEqualTo(ui::anchors(root).top(), 100),
                                        place.height().constraintEqualToConstant(25)});
    }));

    VisionTestCompareLabel::text.set(*capsule, "Bad");
    host.runUntilIdle();
    // Short text such as "Bad" still gives the 70-point minimum width, and the corner radius is
    // half of the 25-point height.
    EXPECT_EQ(capsule->frame().size, (ui::Size{70, 25}));
    EXPECT_DOUBLE_EQ(capsule->layer().cornerRadius(), 12.5);

    VisionTestCompareLabel::text.set(*capsule, "Protanopia and more");
    host.runUntilIdle();
    // A long caption is wider than the minimum allows for, so the capsule grows to the label's
    // natural width plus 20.
    double textWidth = capsule->label()->intrinsicContentSize().width;
    EXPECT_GT(textWidth, 50);
    EXPECT_DOUBLE_EQ(capsule->frame().width(), textWidth + 20);
    EXPECT_EQ(VisionTestCompareLabel::text.get(*capsule), "Protanopia and more");
    EXPECT_EQ(capsule->label()->font(), appFont(14, ui::FontWeight::bold));
    EXPECT_EQ(capsule->label()->baselineAdjustment(), ui::BaselineAdjustment::alignCenters);
}

TEST_F(VisionTestAboutTest, CloseAndStartGiveTheirFeedbackThenAskTheDelegate) {
    auto screen = show(VisionTest::visualField);

    // The close button takes a touch 14 points beside it.
    auto close = windowFrame(*screen->closeButton());
    // Touching 14 points left of the button falls inside the 15-point enlarged tap area. The
    // haptic and sound come on touch-down, before the finger lifts.
    host.touchDown({close.x() - 14, close.midY()});
    EXPECT_EQ(world.haptics(), std::vector<std::string>{"impact(light)"});
    EXPECT_EQ(world.sounds(), std::vector<std::string>{"click"});
    host.touchUp({close.x() - 14, close.midY()});
    // The delegate is only asked on touch-up.
    EXPECT_EQ(delegate->calls, std::vector<std::string>{"cancel visual-field"});

    world.clear();
    // With vibration off, the click still plays but no haptic is sent.
    world.settings->vibrationOn = false;
    host.tap(*screen->startButton());
    EXPECT_TRUE(world.haptics().empty()) << "no haptic while vibration is off";
    EXPECT_EQ(world.sounds(), std::vector<std::string>{"click"});
    EXPECT_EQ(delegate->calls,
              (std::vector<std::string>{"cancel visual-field", "start visual-field from visual-field"}));

    // Once the delegate is gone both do nothing: the screen, presented over another, stays, and
    // nothing comes over it.
    auto root = ui::make<testsupport::PlainScreen>();
    host.show(root);
    // A second screen, presented over a plain root, so the test can see whether anything dismisses
    // it or presents over it.
    auto presented =
        ui::make<VisionTestAboutViewController>(WorldFeedback::make(world.world), VisionTest::astigmatism);
    presented->setDelegate(delegate);
    root->present(presented, false);
    host.runUntilIdle();
    ASSERT_EQ(root->presentedViewController(), presented);
    // Drops the fixture's delegate before both buttons are tapped.
    delegate.reset();
    world.clear();
    host.tap(*presented->startButton());
    host.tap(*presented->closeButton());
    // Gives any animation a second to run before the presentation state is checked.
    host.advance(1);
    EXPECT_TRUE(root->presentedViewController() == presented) << "dismissed without a delegate";
    EXPECT_TRUE(presented->presentedViewController() == nullptr) << "presented something without a delegate";
    // Both taps still play their click even without a delegate.
    EXPECT_EQ(world.sounds(), (std::vector<std::string>{"click", "click"})) << "the feedback stays";
}

// A phone of 375 x 667 without a notch: the description has less room than it needs.
TEST_F(VisionTestAboutTest, ALongDescriptionScrollsClearOfTheFades) {
    // A smaller device profile, 375 by 667 points, where the visual field text needs more height
    // than the scroll view offers. This screen has no delegate.
    ui::HeadlessHost small{{"small", {375, 667}, 2, {20, 0, 0, 0}, 326}};
    auto screen =
        ui::make<VisionTestAboutViewController>(WorldFeedback::make(world.world), VisionTest::visualField);
    small.show(screen);
    small.runUntilIdle();
    auto& scroll = *screen->descriptionScrollView();
    auto box = windowFrame(scroll);
    // Stops here if the text fits, because the scrolling checks below would mean nothing.
    ASSERT_GT(scroll.contentSize().height, box.height()) << "more text than room";

    auto firstLine = windowFrame(*screen->descriptionLabel());
    // At rest, the 5-point top inset puts the text's top exactly at the bottom of the top fade.
    EXPECT_DOUBLE_EQ(firstLine.y(), windowFrame(*screen->topGradientView()).maxY())
        << "the first line starts under the top fade";
    small.render();
    EXPECT_TRUE(testsupport::matchesReference(small, "scenes", "about-visual-field-small"));

    // Two upward swipes of nearly the scroll view's full height, then two seconds for deceleration
    // and bounce to settle at the end.
    small.drag({187, box.maxY() - 10}, {187, box.y() + 10}, 10);
    small.drag({187, box.maxY() - 10}, {187, box.y() + 10}, 10);
    small.advance(2);
    EXPECT_DOUBLE_EQ(scroll.contentOffset().y, scroll.maximumContentOffset().y) << "at the end";
    auto lastLine = windowFrame(*screen->descriptionLabel());
    // At the end, the 40-point bottom inset leaves the last line ending exactly where the bottom
    // fade starts.
    EXPECT_DOUBLE_EQ(lastLine.maxY(), windowFrame(*screen->bottomGradientView()).y())
        << "the last line ends where the bottom fade begins";
    small.render();
    EXPECT_TRUE(testsupport::matchesReference(small, "scenes", "about-visual-field-small-scrolled-to-end"));
}

}  // namespace
}  // namespace vistrel
