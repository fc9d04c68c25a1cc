/*
 * Checks how a Label sizes itself, how it shrinks its font to fit a width or a number of lines,
 * that it marks its superview for layout, and how it draws under a transform. The sizing tests
 * compare intrinsicContentSize, sizeThatFits and effectiveFont against one another or against a
 * TextLayout measured directly. LabelInFlight renders a label on a 400×400 white root at scale 2
 * under a chosen transform. Its inkOf finds the box of pixels the text darkened and their deepest
 * colour. The heap tests read testsupport::heapBytes before and after rendering and bound how much
 * it grows or require it to fall.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "drawing/TextLayout.h"
#include "drawing/TextSystem.h"
#include "testsupport/GeometryPrinting.h"
#include "testsupport/HeapBytes.h"
#include "testsupport/MatchesReference.h"
#include "ui/controls/Label.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"
#include "ui/rendering/Renderer.h"

namespace ui {
namespace {

// The text is long enough to wrap several times at 150 points, yet it fits on one line at 1000
// points in the 17-point font.
const std::string kLong = "Keep the phone thirty centimetres from your eyes and cover one eye with your hand";

// Doubling the font from 10 to 20 must double the width within 5% and the height within 10%. A
// label without text has a zero intrinsic size.
TEST(Label, SingleLineIntrinsicSizeIsTheTextsAndGrowsWithTheFont) {
    Label small(kLong), large(kLong);
    small.setFont(Font::system(10));
    large.setFont(Font::system(20));
    Size a = small.intrinsicContentSize(), b = large.intrinsicContentSize();
    EXPECT_GT(a.width, 100);
    EXPECT_NEAR(b.width / a.width, 2.0, 0.05);
    EXPECT_NEAR(b.height / a.height, 2.0, 0.1);
    EXPECT_EQ(Label().intrinsicContentSize(), (Size{0, 0}));
}

// With numberOfLines 0 the text wraps without limit, so it takes over three lines at 150 points. A
// limit of 2 caps it at about two line heights.
TEST(Label, WrappedHeightGrowsAsTheWidthShrinksAndRespectsTheLineLimit) {
    Label label(kLong);
    label.setFont(Font::system(17));
    label.setNumberOfLines(0);
    // oneLine comes from a label with the default font. These checks therefore hold only while
    // that font's line height matches the 17-point system font within the tolerances.
    double oneLine = Label(kLong).sizeThatFits({}).height;
    Size wide = label.sizeThatFits({1000, 0});
    Size narrow = label.sizeThatFits({150, 0});
    EXPECT_NEAR(wide.height, oneLine, 0.5);
    EXPECT_GT(narrow.height, 3 * oneLine);
    EXPECT_LE(narrow.width, 150);
    label.setNumberOfLines(2);
    EXPECT_NEAR(label.sizeThatFits({150, 0}).height, 2 * oneLine, 1);
}

// The constraints leave 300 − 30 − 30 = 240 points of width, and 540 once the container is 600
// wide. The label's height must match sizeThatFits at whichever width layout gave it, so the wider
// label is shorter.
TEST(Label, WrappedHeightFollowsTheWidthTheLayoutGivesIt) {
    auto container = std::make_shared<View>(Rect{0, 0, 300, 800});
    auto label = std::make_shared<Label>(kLong);
    label->setNumberOfLines(0);
    container->addSubview(label);
    auto l = anchors(*label), c = anchors(*container);
    LayoutConstraint::activate({l.top().constraintEqualTo(c.top()),
                                l.leading().constraintEqualTo(c.leading(), 30),
                                l.trailing().constraintEqualTo(c.trailing(), -30)});
    container->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(label->frame().width(), 240);
    EXPECT_NEAR(label->frame().height(), label->sizeThatFits({240, 0}).height, 0.01);
    container->setFrame({0, 0, 600, 800});
    container->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(label->frame().width(), 540);
    EXPECT_NEAR(label->frame().height(), label->sizeThatFits({540, 0}).height, 0.01);
    EXPECT_LT(label->frame().height(), label->sizeThatFits({240, 0}).height);
}

// The frame is half the natural width. Shrinking gives about 40 × 0.5 = 20, tested as 18..21. A
// minimum scale of 0.75 stops it at 30. A frame wider than the text needs no shrinking, so the
// font goes back to 40. effectiveFont follows the current frame each time it is called.
TEST(Label, ShrinksToFitItsWidthDownToTheMinimumScale) {
    Label label("Nothing");
    label.setFont(Font::system(40));
    double natural = label.intrinsicContentSize().width;
    label.setFrame({0, 0, natural / 2, 50});
    EXPECT_EQ(label.effectiveFont().size(), 40);  // shrinking is off
    label.setAdjustsFontSizeToFitWidth(true);
    double shrunk = label.effectiveFont().size();
    EXPECT_LT(shrunk, 21);
    EXPECT_GT(shrunk, 18);
    label.setMinimumScaleFactor(0.75);
    EXPECT_DOUBLE_EQ(label.effectiveFont().size(), 30);
    label.setFrame({0, 0, natural + 10, 50});
    EXPECT_EQ(label.effectiveFont().size(), 40);
}

// The search measures every size in the full-size font, counting on text growing in proportion
// to its size: the font it settles on must fit when the text is laid out in that font itself, and
// be no more than a hundredth of a point smaller than the proportional size.
TEST(Label, TheShrunkFontFitsWhenTheTextIsSetInIt) {
    // widthIn lays the text out on one clipped line in the given font, so it measures the real
    // width in that font and not a proportional estimate.
    TextLayout measure(TextSystem::shared().context());
    auto widthIn = [&](const std::string& text, const Font& font) {
        measure.configure(text, {font, TextAlignment::natural, 1, LineBreakMode::byClipping}, -1);
        return measure.size().width;
    };
    const Font full = Font::system(31, FontWeight::semibold);
    for (const char* text : {"Nothing", "Visual Acuity", "Colour blindness test, both eyes"}) {
        Label label(text);
        label.setFont(full);
        label.setAdjustsFontSizeToFitWidth(true);
        double natural = widthIn(text, full);
        // For a share of 0.5 the frame is half the natural width. The font must then be 31 × 0.5 =
        // 15.5 within 0.02, and the text set in it must be no wider than the frame, plus 1e-3.
        for (double share : {0.93, 0.71, 0.5, 0.33}) {
            label.setFrame({0, 0, natural * share, 50});
            Font font = label.effectiveFont();
            EXPECT_LE(widthIn(text, font), natural * share + 1e-3) << text << " at " << share;
            EXPECT_NEAR(font.size(), 31 * share, 0.02) << text << " at " << share;
        }
    }
}

// The check label lays the text out in the chosen font with no line limit. If it needs more than
// two line heights at 200 points, the two-line label would be cutting text.
TEST(Label, MultiLineShrinkFitsTheLinesWithoutCutting) {
    Label label(kLong);
    label.setFont(Font::system(24));
    label.setNumberOfLines(2);
    label.setAdjustsFontSizeToFitWidth(true);
    label.setFrame({0, 0, 200, 80});
    Font font = label.effectiveFont();
    EXPECT_LT(font.size(), 24);
    Label check(kLong);
    check.setFont(font);
    check.setNumberOfLines(0);
    EXPECT_LE(check.sizeThatFits({200, 0}).height, 2 * font.lineHeight() + 1);
}

// With shrinking off, the word that is wider than the frame is broken across lines at the full 16
// points. With shrinking on, it stays whole at about 16 × 0.9 = 14.4, tested as 13.9..14.5.
TEST(Label, MultiLineShrinkKeepsAWordWiderThanALineWhole) {
    Label label("Astigmatism");
    label.setFont(Font::system(16, FontWeight::bold));
    double natural = label.intrinsicContentSize().width;
    label.setNumberOfLines(2);
    label.setFrame({0, 0, natural * 0.9, 40});
    EXPECT_EQ(label.effectiveFont().size(), 16);  // shrinking is off: the word breaks
    label.setAdjustsFontSizeToFitWidth(true);
    double shrunk = label.effectiveFont().size();
    EXPECT_LT(shrunk, 16 * 0.9 + 0.1);
    EXPECT_GT(shrunk, 16 * 0.9 - 0.5);

    // The frame is 1 point wider than "Blindness", the longer word, so each word fits on its own
    // line and the font stays at 16.
    Label words("Color Blindness");
    words.setFont(Font::system(16, FontWeight::bold));
    words.setNumberOfLines(2);
    words.setAdjustsFontSizeToFitWidth(true);
    Label longest("Blindness");
    longest.setFont(words.font());
    words.setFrame({0, 0, longest.intrinsicContentSize().width + 1, 40});
    EXPECT_EQ(words.effectiveFont().size(), 16) << "two lines of whole words need no shrinking";
}

// Changing the text must mark the superview as needing layout, so size changes are laid out again.
TEST(Label, IntrinsicSizeChangesAreReportedToTheSuperview) {
    auto parent = std::make_shared<View>(Rect{0, 0, 100, 100});
    auto label = std::make_shared<Label>("a");
    parent->addSubview(label);
    parent->layoutIfNeeded();
    EXPECT_FALSE(parent->needsLayout());
    label->setText("a longer text");
    EXPECT_TRUE(parent->needsLayout());
}

// A label in flight: drawn on a white window at scale 2 under a transform of its own, as a card
// springing in or a pressed button draws it.
class LabelInFlight : public ::testing::Test {
protected:
    LabelInFlight() {
        label->setFont(Font::system(20));
        label->setTextAlignment(TextAlignment::center);
        root->addSubview(label);
    }
    // Sets the label's transform and renders the whole root, returning what was drawn.
    Image render(const Transform& transform) {
        label->setTransform(transform);
        renderer.render(*root, root->bounds().size, kScale, Color::white());
        return renderer.snapshot();
    }
    // The device pixels the text darkened or coloured, and the deepest colour among them.
    struct Ink {
        // The starting values lie outside any pixel index, so the first ink pixel sets all four
        // edges. With no ink, right stays below left.
        int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
        Color deepest = Color::white();
    };
    static Ink inkOf(const Image& picture) {
        Ink ink;
        // Colour sums top out at 3 for white. Starting at 3 means the first ink pixel becomes
        // deepest.
        double lightest = 3;
        for (int y = 0; y < picture.pixelHeight(); ++y)
            for (int x = 0; x < picture.pixelWidth(); ++x) {
                Color c = picture.pixel(x, y);
                double sum = c.r + c.g + c.b;
                // Only near-white pixels are skipped, so faint anti-aliased edges count as ink and
                // widen the box.
                if (sum > 2.9) continue;
                ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
                if (sum < lightest) lightest = sum, ink.deepest = c;
            }
        return ink;
    }

    // Device pixels per point: the 400×400 root renders as 800×800 pixels.
    static constexpr double kScale = 2;
    std::shared_ptr<View> root = std::make_shared<View>(Rect{0, 0, 400, 400});
    std::shared_ptr<Label> label = std::make_shared<Label>("Keep your phone 30 cm away");
    Renderer renderer;
};

// Pango and Cairo keep a font for every size and transform text was set at, as long as the font
// map lives (some 20 KB or more each): set at each frame's scale, an animation left one behind per
// frame, and a session's springs added up to tens of megabytes.
TEST_F(LabelInFlight, KeepsNoFontForEachScaleItIsDrawnAt) {
    label->setFrame({50, 180, 300, 40});
    // Two warm-up renders come before the first heap reading, so one-time allocations don't count
    // as growth.
    render(Transform::identity());
    render(Transform::scale(0.9));
    std::size_t before = testsupport::heapBytes();
    // The scales run from 0.8 up to just under 1.1, giving 200 distinct values. Growth is allowed
    // up to 512 KiB in total.
    for (int frame = 0; frame < 200; ++frame) render(Transform::scale(0.8 + 0.3 * frame / 200));
    std::size_t after = testsupport::heapBytes();
    EXPECT_LT(after, before + 512 * 1024) << "grew by " << (after - before) / 1024 << " KiB over 200 scales";
}

// The frame spans x 50..350 and y 180..220, so its centre (200, 200) points is (400, 400) pixels.
// Scaling about that centre moves each ink midpoint toward it by k. For example, at k = 0.5 a rest
// midpoint at x 410 must land at 405, within 2 pixels.
TEST_F(LabelInFlight, ShowsItsTextWhereAndAsLargeAsTheTransformPutsIt) {
    label->setFrame({50, 180, 300, 40});
    Ink rest = inkOf(render(Transform::identity()));
    ASSERT_GT(rest.right, rest.left + 100);
    for (double k : {0.5, 0.8, 1.1}) {
        SCOPED_TRACE(k);
        Image picture = render(Transform::scale(k));
        if (k == 0.8) {
            // Only the 0.8 render is compared with the stored reference picture.
            EXPECT_TRUE(testsupport::matchesReference(picture, "ui", "label-in-flight"));
        }
        Ink flown = inkOf(picture);
        // Scaled about the label's centre, which stays where it was.
        double middleX = (rest.left + rest.right) / 2.0, middleY = (rest.top + rest.bottom) / 2.0;
        double centreX = 200 * kScale, centreY = 200 * kScale;
        EXPECT_NEAR((flown.left + flown.right) / 2.0, centreX + (middleX - centreX) * k, 2);
        EXPECT_NEAR((flown.top + flown.bottom) / 2.0, centreY + (middleY - centreY) * k, 2);
        EXPECT_NEAR(flown.right - flown.left, (rest.right - rest.left) * k, 3);
        EXPECT_NEAR(flown.bottom - flown.top, (rest.bottom - rest.top) * k, 3);
        EXPECT_LT(flown.deepest.r + flown.deepest.g + flown.deepest.b, 0.6) << "the strokes stay dark";
    }
    // Turned a quarter: as tall as it was wide.
    Ink turned = inkOf(render(Transform::rotation(3.14159265358979 / 2)));
    // A quarter turn must make the ink as tall as it was wide, within 3 pixels.
    EXPECT_NEAR(turned.bottom - turned.top, rest.right - rest.left, 3);
}

TEST_F(LabelInFlight, FollowsItsTextColourAndOpacityWhileInFlight) {
    label->setFrame({50, 180, 300, 40});
    Ink first = inkOf(render(Transform::scale(0.9)));
    label->setText("Cover your left eye");
    Ink shorter = inkOf(render(Transform::scale(0.9)));
    // The new text must draw more than 20 pixels narrower, which shows the shorter text is in use
    // while a transform is set.
    EXPECT_LT(shorter.right - shorter.left, first.right - first.left - 20) << "the new text shows";
    label->setTextColor(Color::red());
    Ink red = inkOf(render(Transform::scale(0.9)));
    EXPECT_GT(red.deepest.r, 0.9);
    EXPECT_LT(red.deepest.g, 0.3);
    label->setAlpha(0.5);
    Ink faded = inkOf(render(Transform::scale(0.9)));
    // Red at half opacity over white has green 0.5 × 0 + 0.5 × 1 = 0.5.
    EXPECT_NEAR(faded.deepest.g, 0.5, 0.1) << "red at half opacity over white";
    label->setAlpha(1);
    label->setFrame({50, 180, 150, 40});
    Ink narrower = inkOf(render(Transform::scale(0.9)));
    // Halving the frame to 150 points must narrow the ink, so the drawing follows the new width.
    EXPECT_LT(narrower.right - narrower.left, shorter.right - shorter.left) << "cut to the new width";
}

// The picture lasts as long as the flight: drawn at rest again, the label lets it go.
TEST_F(LabelInFlight, LetsItsPictureGoOnceAtRest) {
    // The root and label are widened so the label's picture is large enough that releasing it
    // shows clearly in the heap count.
    root->setFrame({0, 0, 1000, 400});
    label->setNumberOfLines(0);
    label->setFont(Font::system(60));
    label->setText("Keep your phone thirty centimetres away from your eyes and cover one of them");
    label->setFrame({0, 0, 1000, 400});  // some 3 MB of picture at scale 2
    render(Transform::identity());
    render(Transform::scale(0.95));
    std::size_t flying = testsupport::heapBytes();
    render(Transform::identity());
    // After rendering at rest again, the heap must be at least 2 MiB below its peak during the
    // flight.
    EXPECT_LT(testsupport::heapBytes() + 2 * 1024 * 1024, flying);
}

}  // namespace
}  // namespace ui
