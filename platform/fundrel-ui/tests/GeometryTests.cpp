/*
 * Tests small geometry and drawing helpers: the distance between two rects, a rect's centre, a
 * solid rounded-rectangle image rendered at the host's screen scale, and a system font of a given
 * size and weight.
 */
#include <gtest/gtest.h>

#include "fundrel_ui/ColorImage.h"
#include "fundrel_ui/RectOperations.h"
#include "fundrel_ui/SystemFont.h"
#include "ui/hosts/HeadlessHost.h"

namespace fundrel_ui {
namespace {

TEST(RectDistance, IsTheLargestDifferenceOfTheFourNumbers) {
    struct Case {
        ui::Rect a, b;
        double expected;
    };
    // Each expected value is the largest absolute difference among x, y, width and height. For
    // example, (10,10,100,50) against (7,12,101,50) differs by 3, 2, 1 and 0, so the distance is
    // 3.
    const Case cases[] = {
        {{0, 0, 100, 50}, {0, 0, 100, 50}, 0},
        {{0, 0, 100, 50}, {0.005, 0, 100, 50}, 0.005},
        {{0, 0, 100, 50}, {0, 0, 100, 50.02}, 0.02},
        {{10, 10, 100, 50}, {7, 12, 101, 50}, 3},   // x moved most
        {{0, 0, 100, 50}, {-4, 0, 108, 50}, 8},     // widened on both sides
        {{0, 0, 100, 50}, {0, 0, -100, -50}, 200},  // negative sizes are numbers too
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(distance(c.a, c.b), c.expected, 1e-12);
        EXPECT_EQ(distance(c.b, c.a), distance(c.a, c.b)) << "symmetric";
    }
}

TEST(RectCenter, IsTheMiddle) {
    EXPECT_EQ(center({10, 20, 100, 50}), (ui::Point{60, 45}));
    // x plus half the width: 0 + (-10) / 2 = -5, and the same for y.
    EXPECT_EQ(center({0, 0, -10, -10}), (ui::Point{-5, -5}));
}

TEST(ColorImage, RoundedRectangleAtTheScreenScale) {
    ui::HeadlessHost host;  // scale 3
    auto picture = image(ui::Color::red(), {21, 21}, 10);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture.size(), (ui::Size{21, 21}));
    // 21 points at scale 3 is 63 pixels, so pixel 31 is the middle one.
    EXPECT_EQ(picture.pixelWidth(), 63);
    EXPECT_EQ(picture.pixel(31, 31), ui::Color::red());  // the middle is filled
    EXPECT_EQ(picture.pixel(0, 0).a, 0);                 // the corner is rounded away
    auto dot = image(ui::Color::white(), {1, 1}, 0);
    EXPECT_EQ(dot.size(), (ui::Size{1, 1}));
    EXPECT_EQ(dot.pixel(0, 0), ui::Color::white());
    EXPECT_FALSE(image(ui::Color::white(), {0, 10}, 0)) << "an empty size gives no image";
}

TEST(SystemFont, SizeAndWeight) {
    auto font = systemFont(17, ui::FontWeight::semibold);
    EXPECT_EQ(font.size(), 17);
    EXPECT_EQ(font.weight(), ui::FontWeight::semibold);
    EXPECT_EQ(systemFont(3.39).size(), 3.39);
}

}  // namespace
}  // namespace fundrel_ui
