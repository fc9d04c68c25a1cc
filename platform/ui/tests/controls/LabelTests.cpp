#include <gtest/gtest.h>

#include "drawing/TextLayout.h"
#include "drawing/TextSystem.h"
#include "testsupport/GeometryPrinting.h"
#include "ui/controls/Label.h"
#include "ui/layout/LayoutAnchors.h"
#include "ui/layout/LayoutConstraint.h"

namespace ui {
namespace {

const std::string kLong = "Keep the phone thirty centimetres from your eyes and cover one eye with your hand";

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

TEST(Label, WrappedHeightGrowsAsTheWidthShrinksAndRespectsTheLineLimit) {
    Label label(kLong);
    label.setFont(Font::system(17));
    label.setNumberOfLines(0);
    double oneLine = Label(kLong).sizeThatFits({}).height;
    Size wide = label.sizeThatFits({1000, 0});
    Size narrow = label.sizeThatFits({150, 0});
    EXPECT_NEAR(wide.height, oneLine, 0.5);
    EXPECT_GT(narrow.height, 3 * oneLine);
    EXPECT_LE(narrow.width, 150);
    label.setNumberOfLines(2);
    EXPECT_NEAR(label.sizeThatFits({150, 0}).height, 2 * oneLine, 1);
}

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
        for (double share : {0.93, 0.71, 0.5, 0.33}) {
            label.setFrame({0, 0, natural * share, 50});
            Font font = label.effectiveFont();
            EXPECT_LE(widthIn(text, font), natural * share + 1e-3) << text << " at " << share;
            EXPECT_NEAR(font.size(), 31 * share, 0.02) << text << " at " << share;
        }
    }
}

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

    Label words("Color Blindness");
    words.setFont(Font::system(16, FontWeight::bold));
    words.setNumberOfLines(2);
    words.setAdjustsFontSizeToFitWidth(true);
    Label longest("Blindness");
    longest.setFont(words.font());
    words.setFrame({0, 0, longest.intrinsicContentSize().width + 1, 40});
    EXPECT_EQ(words.effectiveFont().size(), 16) << "two lines of whole words need no shrinking";
}

TEST(Label, IntrinsicSizeChangesAreReportedToTheSuperview) {
    auto parent = std::make_shared<View>(Rect{0, 0, 100, 100});
    auto label = std::make_shared<Label>("a");
    parent->addSubview(label);
    parent->layoutIfNeeded();
    EXPECT_FALSE(parent->needsLayout());
    label->setText("a longer text");
    EXPECT_TRUE(parent->needsLayout());
}

}  // namespace
}  // namespace ui
