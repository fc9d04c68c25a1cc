#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/ScreenDensity.h"
#include "fundrel_ui/ViewControllerContainment.h"
#include "scenes/vision/exam/instruction/TestDistance.h"
#include "scenes/vision/exam/screens/VisualAcuityTestViewController.h"
#include "testsupport/FakeWorld.h"
#include "testsupport/MatchesReference.h"
#include "testsupport/ScreenGeometry.h"
#include "ui/hosts/HeadlessHost.h"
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
    auto screen = ui::make<VisualAcuityTestViewController>();
    host.show(screen);
    host.advance(1);
    if (auto shown = fundrel_ui::topPresentedViewController(*screen); shown != screen) shown->dismiss(false);
    host.advance(1);
    ASSERT_EQ(ScreenDensity::current().pixelsPerInch, device.pixelsPerInch);
    ASSERT_EQ(ScreenDensity::current().scale, device.scale);

    const auto& letterView = *screen->letterView();
    for (double level : levels) {
        for (const char* letter : {"E", "H"}) {
            screen->show({letter, level, {"E", "H", "C", "D"}});
            host.runUntilIdle();
            const ui::Image picture = host.snapshot();
            const double expected = VisualAcuityTestQuestion::pointSize(level, testDistance()) * device.scale;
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
        LetterProfile{{"desktop96ppi1x", {390, 844}, 1, {}, 96}, {0.1, 0.2}}),
    [](const auto& info) { return info.param.device.name; });

}  // namespace
}  // namespace vistrel
