#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "hosts/WindowFit.h"
#include "testsupport/GeometryPrinting.h"

namespace ui {
namespace {

constexpr Size kPhone{390, 844};
// A window manager's title bar and one-pixel borders, at scale 1 and at scale 2.
constexpr EdgeInsets kFrame{29, 1, 1, 1};
constexpr EdgeInsets kFrame2x{58, 2, 2, 2};

struct Case {
    std::string name;
    WindowFit::Input input;
    double scale;
    Rect window;
};

// The whole window, frame included, lies in the usable area.
bool fitsIn(const Rect& window, const EdgeInsets& frame, const Rect& usable) {
    return window.minX() - frame.left >= usable.minX() && window.minY() - frame.top >= usable.minY() &&
           window.maxX() + frame.right <= usable.maxX() && window.maxY() + frame.bottom <= usable.maxY();
}

TEST(WindowFit, DrawsAtTheLargestScaleThatFitsTheUsableArea) {
    const std::vector<Case> cases = {
        // 844 points fit: the natural scale, centred in the area above a 40 pixel panel.
        {"1920x1080", {kPhone, 1, {0, 0, 1920, 1040}, {}, {}}, 1, {765, 98, 390, 844}},
        {"1920x1080 framed", {kPhone, 1, {0, 0, 1920, 1040}, kFrame, {}}, 1, {765, 112, 390, 844}},
        // They do not: the height decides, down to a fraction.
        {"1366x768", {kPhone, 1, {0, 0, 1366, 768}, {}, {}}, 768.0 / 844, {506, 0, 354, 768}},
        {"1366x768 framed, panel on top",
         {kPhone, 1, {0, 27, 1366, 741}, kFrame, {}},
         711.0 / 844,
         {519, 56, 328, 711}},
        {"1280x720", {kPhone, 1, {0, 0, 1280, 720}, {}, {}}, 720.0 / 844, {474, 0, 332, 720}},
        {"1280x720 framed", {kPhone, 1, {0, 0, 1280, 720}, kFrame, {}}, 690.0 / 844, {481, 29, 318, 690}},
        // A dense display at scale 2: a 4K one fits, a 2880 x 1800 one with a dock does not.
        {"3840x2160 HiDPI", {kPhone, 2, {0, 0, 3840, 2160}, kFrame2x, {}}, 2, {1530, 264, 780, 1688}},
        {"2880x1800 HiDPI framed",
         {kPhone, 2, {0, 64, 2880, 1736}, kFrame2x, {}},
         1676.0 / 844,
         {1053, 122, 774, 1676}},
        // A second display to the right of the first.
        {"second display", {kPhone, 1, {1920, 0, 1366, 768}, {}, {}}, 768.0 / 844, {2426, 0, 354, 768}},
        // A window already placed stays where it is, or moves just enough to come back whole.
        {"kept in place", {kPhone, 1, {0, 0, 1920, 1040}, kFrame, Point{100, 60}}, 1, {100, 60, 390, 844}},
        {"brought back whole",
         {kPhone, 1, {0, 0, 1920, 1040}, kFrame, Point{1800, -20}},
         1,
         {1529, 29, 390, 844}},
        // Too small for any sensible scale: the smallest, from the area's top.
        {"tiny", {kPhone, 1, {0, 0, 150, 150}, {}, {}}, WindowFit::minimumScale, {26, 0, 97, 211}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WindowFit fit = WindowFit::fit(c.input);
        EXPECT_NEAR(fit.scale, c.scale, 1e-12);
        EXPECT_EQ(fit.window, c.window) << ::testing::PrintToString(fit.window);
        // What the renderer paints at that scale is the window's size.
        EXPECT_EQ(fit.window.size, WindowFit::pixelSize(kPhone, fit.scale));
        if (c.name != "tiny") {
            EXPECT_TRUE(fitsIn(fit.window, c.input.frame, c.input.usable));
        }
    }
}

// Every usable height from a netbook's to a large monitor's, with and without a frame: the window
// always fits, and is as large as it can be (one pixel more of scale would not fit).
TEST(WindowFit, FitsEveryHeightAndUsesAllOfIt) {
    for (EdgeInsets frame : {EdgeInsets{}, kFrame}) {
        for (double height = 400; height <= 1400; height += 1) {
            Rect usable{0, 0, 1280, height};
            WindowFit fit = WindowFit::fit({kPhone, 1, usable, frame, {}});
            ASSERT_TRUE(fitsIn(fit.window, frame, usable)) << height << " " << fit.scale;
            if (fit.scale < 1) {
                EXPECT_EQ(fit.window.height() + frame.vertical(), height)
                    << "the height is used to the pixel";
            }
        }
    }
}

TEST(WindowFit, NaturalScaleFollowsTheDisplaysDensity) {
    const std::vector<std::pair<std::optional<double>, double>> cases = {
        {std::nullopt, 1},
        {96, 1},
        {100, 1},
        {140, 1},
        {150, 2},
        {192, 2},
        {288, 3},
        {460, 3},
        {0, 1},
        {-5, 1},
        {std::numeric_limits<double>::quiet_NaN(), 1}};
    for (const auto& [dpi, scale] : cases)
        EXPECT_EQ(WindowFit::naturalScale(dpi), scale) << (dpi ? *dpi : -1);
}

}  // namespace
}  // namespace ui
