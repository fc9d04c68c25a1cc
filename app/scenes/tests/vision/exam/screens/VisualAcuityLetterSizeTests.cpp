#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/ScreenDensity.h"
#include "foundation/ScopedReplacement.h"
#include "fundrel_ui/ViewControllerContainment.h"
#include "scenes/vision/exam/instruction/TestDistance.h"
#include "scenes/vision/exam/screens/VisualAcuityTestViewController.h"
#include "testsupport/FakeWorld.h"
#include "testsupport/MatchesReference.h"
#include "testsupport/ScreenGeometry.h"
#include "ui/hosts/HeadlessHost.h"
#include "ui/hosts/Screen.h"
#include "ui/views/Make.h"

namespace vistrel {
namespace {

// How strongly a pixel shows `ink` over `background`: 0 for the background, 1 for the ink.
double coverage(ui::Color pixel, ui::Color background, ui::Color ink) {
    const double dr = ink.r - background.r, dg = ink.g - background.g, db = ink.b - background.b;
    const double along =
        (pixel.r - background.r) * dr + (pixel.g - background.g) * dg + (pixel.b - background.b) * db;
    return std::clamp(along / (dr * dr + dg * dg + db * db), 0.0, 1.0);
}

// The height in device pixels of the ink of a flat-topped, flat-based letter drawn in `frame`
// (window points): each pixel row counts with the strongest coverage found in it, so the rows the
// letter's top and base cut through count with the part of them it covers.
double inkHeight(const ui::Image& picture, const ui::Rect& frame, double scale, ui::Color ink) {
    const int left = int(std::ceil(frame.minX() * scale)), right = int(std::floor(frame.maxX() * scale));
    const int top = int(std::ceil(frame.minY() * scale)), bottom = int(std::floor(frame.maxY() * scale));
    const ui::Color background = picture.pixel(left, top);
    double height = 0;
    for (int y = top; y < bottom; ++y) {
        double row = 0;
        for (int x = left; x < right; ++x)
            row = std::max(row, coverage(picture.pixel(x, y), background, ink));
        height += row;
    }
    return height;
}

// The height a letter of `level` has at the test distance, in the screen's pixels.
double physicalHeight(double level, double pixelsPerInch) {
    return VisualAcuityTestQuestion::opticalSize(level, testDistance())
               .converted(foundation::UnitLength::inches())
               .value *
           pixelsPerInch;
}

// The acuity screen in a host of `device`, its first instruction dismissed.
std::shared_ptr<VisualAcuityTestViewController> showAcuityScreen(testsupport::FakeWorld& world,
                                                                 ui::HeadlessHost& host) {
    auto screen = ui::make<VisualAcuityTestViewController>(world.world);
    host.show(screen);
    host.advance(1);
    if (auto shown = fundrel_ui::topPresentedViewController(*screen); shown != screen) shown->dismiss(false);
    host.advance(1);
    return screen;
}

struct LetterProfile {
    ui::DeviceProfile device;
    std::vector<double> levels;
};

void PrintTo(const LetterProfile& profile, std::ostream* out) {
    *out << profile.device.name;
}

// The acuity screen on a screen of known density: what it draws, measured in the picture.
class VisualAcuityLetterSize : public ::testing::TestWithParam<LetterProfile> {};

TEST_P(VisualAcuityLetterSize, TheDrawnCapitalIsAsHighAsTheLevelAsks) {
    const auto& [device, levels] = GetParam();
    testsupport::FakeWorld world;
    world.installLiveServices();
    ui::HeadlessHost host(device);
    auto screen = showAcuityScreen(world, host);
    ASSERT_EQ(ScreenDensity::current().pixelsPerInch, device.pixelsPerInch);
    ASSERT_EQ(ScreenDensity::current().scale, device.scale);

    const auto& letterView = *screen->letterView();
    for (double level : levels) {
        for (const char* letter : {"E", "H"}) {
            screen->show({letter, level, {"E", "H", "C", "D"}});
            host.runUntilIdle();
            const ui::Image picture = host.snapshot();
            // Its physical height on this screen, whatever the scale the window is drawn at.
            const double expected = physicalHeight(level, device.pixelsPerInch);
            const double drawn = inkHeight(picture, testsupport::windowFrame(letterView), device.scale,
                                           letterView.textColor());
            EXPECT_NEAR(drawn, expected, std::max(0.01 * expected, 1.0))
                << letter << " at " << level << " on " << device.name << ", font size "
                << letterView.font().size();
            if (level == levels.front() && std::string(letter) == "E") {
                EXPECT_TRUE(
                    testsupport::matchesReference(picture, "scenes", "visual-acuity-letter-" + device.name));
            }
        }
    }
}

// The levels whose letters are at least 7 device pixels high on each screen: there the stems are
// about two pixels wide, so every row between the top and the base holds a fully inked pixel and
// the measure reads the height to a small part of a pixel. Smaller letters are all edge.
INSTANTIATE_TEST_SUITE_P(
    Profiles, VisualAcuityLetterSize,
    ::testing::Values(
        LetterProfile{{"phone460ppi3x", {390, 844}, 3, {47, 0, 34, 0}, 460}, {0.1, 0.3, 0.5, 1.0}},
        LetterProfile{{"phone326ppi2x", {375, 667}, 2, {20, 0, 0, 0}, 326}, {0.1, 0.3, 0.5, 0.7}},
        LetterProfile{{"desktop96ppi1x", {390, 844}, 1, {}, 96}, {0.1, 0.2}},
        // The window fitted to a screen too small for its natural scale, at a fraction of it: a
        // 1366 x 768 laptop at 96 ppi, and a 2560 x 1440 one at 210 ppi whose dock and title bar
        // leave 1380 pixels of height.
        LetterProfile{{"laptop96ppiFitted", {390, 844}, 768.0 / 844, {}, 96}, {0.1, 0.2}},
        LetterProfile{{"laptop210ppiFitted", {390, 844}, 1380.0 / 844, {}, 210}, {0.1, 0.3, 0.5}}),
    [](const auto& info) { return info.param.device.name; });

// The window moves to a display of another scale or density while a letter shows (the desktop host
// gives the application a new screen and hands it to the window): the letter on screen keeps its
// physical height, without waiting for the next question.
TEST(VisualAcuityLetterSizeOnAnotherDisplay, TheLetterOnScreenKeepsItsPhysicalHeight) {
    testsupport::FakeWorld world;
    world.installLiveServices();
    ui::HeadlessHost host({"desktop96ppi1x", {390, 844}, 1, {}, 96});
    auto screen = showAcuityScreen(world, host);
    screen->show({"E", 0.1, {"E", "H", "C", "D"}});
    host.runUntilIdle();
    struct Display {
        double scale, pixelsPerInch;
    };
    for (Display display : {Display{768.0 / 844, 96}, Display{1380.0 / 844, 210}, Display{2, 141}}) {
        auto moved = std::make_shared<ui::Screen>(ui::Size{390, 844}, display.scale, display.pixelsPerInch);
        foundation::ScopedReplacement<std::shared_ptr<ui::Screen>> installed(ui::Screen::slot(), moved);
        host.window()->setScreen(moved);
        host.runUntilIdle();
        const ui::Image picture = host.snapshot();
        const double expected = physicalHeight(0.1, display.pixelsPerInch);
        const double drawn = inkHeight(picture, testsupport::windowFrame(*screen->letterView()),
                                       display.scale, screen->letterView()->textColor());
        EXPECT_NEAR(drawn, expected, std::max(0.01 * expected, 1.0))
            << "at scale " << display.scale << " and " << display.pixelsPerInch << " pixels per inch";
    }
}

}  // namespace
}  // namespace vistrel
