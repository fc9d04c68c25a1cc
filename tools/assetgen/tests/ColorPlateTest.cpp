/*
 * Checks the generated colour plates. The list of plates must be complete and each plate's
 * settings must be read correctly from its name. Every dot must lie inside the disc and no two
 * dots may touch. Brightness noise must hide any lightness cue. The figure must stand out for
 * normal vision and mostly vanish under simulated protanopia and deuteranopia. The parameterised
 * tests share one cache of plates, so each plate is generated only once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "TestData.h"
#include "assetgen/ColorPlate.h"
#include "assetgen/CvdSimulation.h"
#include "assetgen/PlateCatalog.h"

namespace assetgen {
namespace {

constexpr int kPlateSize = 960;  // the plates' size at @3x

// A listed image counts as a plate exactly when plateSpec accepts its name.
std::vector<std::string> plateNames() {
    std::vector<std::string> names;
    for (const auto& entry : testsupport::bundleImages())
        if (plateSpec(entry.name, kPlateSize)) names.push_back(entry.name);
    return names;
}

// Plates are cached under their name; std::map keeps its elements in place as it grows, so the
// returned reference stays valid.
const ColorPlate& plate(const std::string& name) {
    static std::map<std::string, ColorPlate> cache;
    auto found = cache.find(name);
    if (found == cache.end())
        found = cache
                    .emplace(name, ColorPlate::make(*plateSpec(name, kPlateSize),
                                                    testsupport::fontDir() / "Inter-Bold.otf"))
                    .first;
    return found->second;
}

// Summed colours, and later mean colours, of the figure dots and the background dots, with how
// many dots each group has.
struct GroupMeans {
    LinearRgb figure;
    LinearRgb background;
    int figureCount = 0;
    int backgroundCount = 0;
};

// Mean colours of the two groups as one observer sees them: the identity for normal vision.
template <typename See>
GroupMeans means(const ColorPlate& p, See see) {
    GroupMeans m;
    // Each dot's colour is first passed through the observer and then added to its group.
    for (const auto& dot : p.dots()) {
        const LinearRgb c = see(dot.color);
        if (dot.figure) {
            m.figure = m.figure + c;
            ++m.figureCount;
        } else {
            m.background = m.background + c;
            ++m.backgroundCount;
        }
    }
    // A zero count leaves that group's colour as it was, which is how a blank plate with no figure
    // dots avoids a division by zero.
    if (m.figureCount) m.figure = m.figure * (1.0 / m.figureCount);
    if (m.backgroundCount) m.background = m.background * (1.0 / m.backgroundCount);
    return m;
}

// The CIEDE2000 difference between the two group means, measured in Lab.
double difference(const GroupMeans& m) {
    return deltaE2000(toLab(m.figure), toLab(m.background));
}

TEST(PlateListTest, HoldsTheTwentySevenFiguresAndThreeBlankPlates) {
    const auto names = plateNames();
    // The 27 figures listed below plus the three blank plates make 30.
    ASSERT_EQ(names.size(), 30u);
    for (const char* figure : {"1",  "13", "2", "25", "3", "31", "32", "4", "46", "5", "58", "6", "63", "7",
                               "74", "8",  "9", "92", "A", "E",  "F",  "K", "M",  "N", "P",  "R", "T"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), std::string("ishihara_") + figure), names.end())
            << figure;
    }
    for (const char* blank : {"ishihara-empty-1", "ishihara-empty-2", "ishihara-empty-3"})
        EXPECT_NE(std::find(names.begin(), names.end(), blank), names.end()) << blank;
}

TEST(PlateCatalogTest, ReadsTheFigureFromTheName) {
    EXPECT_EQ(plateSpec("ishihara_13", 100)->figure, "13");
    EXPECT_EQ(plateSpec("ishihara_A", 100)->figure, "A");
    EXPECT_EQ(plateSpec("ishihara-empty-2", 100)->figure, "");
    EXPECT_FALSE(plateSpec("ishihara_", 100));
    EXPECT_FALSE(plateSpec("amsler-grid", 100));
}

class PlateTest : public ::testing::TestWithParam<std::string> {};

TEST_P(PlateTest, DotsStayInsideTheDiscWithoutTouching) {
    const ColorPlate& p = plate(GetParam());
    const auto& dots = p.dots();
    ASSERT_GT(dots.size(), 600u);
    const Circle disc = p.disc();
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const Circle& a = dots[i].circle;
        // The bound allows 1e-9 of rounding, so a dot that just meets the rim still passes.
        ASSERT_LE(std::hypot(a.x - disc.x, a.y - disc.y) + a.radius, disc.radius + 1e-9);
        // Every pair of dots is compared, so this costs time in the square of the number of dots.
        for (std::size_t j = i + 1; j < dots.size(); ++j) {
            const Circle& b = dots[j].circle;
            // The test is strict, so two dots that exactly touch count as a failure.
            ASSERT_GT(std::hypot(a.x - b.x, a.y - b.y), a.radius + b.radius) << "dots " << i << " and " << j;
        }
    }
}

TEST_P(PlateTest, BrightnessVariesWithinEachGroupMoreThanBetweenThem) {
    const ColorPlate& p = plate(GetParam());
    double sum = 0, sumSquares = 0;
    int n = 0;
    for (const auto& dot : p.dots()) {
        if (dot.figure) continue;
        const double y = luminance(dot.color);
        sum += y;
        sumSquares += y * y;
        ++n;
    }
    const double mean = sum / n;
    // The standard deviation comes from the mean of the squares minus the squared mean.
    const double spread = std::sqrt(sumSquares / n - mean * mean);
    // This is the spread relative to the mean: a mean of 0.4 needs a spread above 0.032.
    EXPECT_GT(spread / mean, 0.08) << "brightness noise must hide any lightness cue";
    const GroupMeans m = means(p, [](LinearRgb c) { return c; });
    // A blank plate has no figure dots, so there is nothing to compare against the background.
    if (m.figureCount) {
        EXPECT_LT(std::abs(luminance(m.figure) - luminance(m.background)), spread / 2);
    }
}

TEST_P(PlateTest, FigureStandsOutForNormalVisionAndVanishesForDichromats) {
    const ColorPlate& p = plate(GetParam());
    const GroupMeans normal = means(p, [](LinearRgb c) { return c; });
    if (plateSpec(GetParam(), kPlateSize)->figure.empty()) {
        // A blank plate has no figure at all, so nothing can form one.
        EXPECT_EQ(normal.figureCount, 0);
        return;
    }
    ASSERT_GT(normal.figureCount, 80) << "the figure needs enough dots to be read";
    ASSERT_GT(normal.backgroundCount, normal.figureCount);
    EXPECT_GT(difference(normal), 20) << "far above the just-noticeable difference of about 1";
    // The brightness ratio minus one: 0.41 against 0.40 gives 0.025, which passes.
    const double relativeLuminance = std::abs(luminance(normal.figure) / luminance(normal.background) - 1);
    EXPECT_LT(relativeLuminance, 0.03) << "figure and background must match in brightness";
    for (const Dichromacy kind : {Dichromacy::protanopia, Dichromacy::deuteranopia}) {
        const CvdSimulation simulate(kind);
        const GroupMeans seen = means(p, simulate);
        EXPECT_LT(difference(seen), 5.0) << (kind == Dichromacy::protanopia ? "protanopia" : "deuteranopia");
        // The simulated difference must also fall below a sixth of the normal one: a normal
        // difference of 24 allows at most 4.
        EXPECT_LT(difference(seen), difference(normal) / 6);
    }
}

// Test names may only hold letters, digits and underscores, so "ishihara-empty-1" becomes
// "ishihara_empty_1".
INSTANTIATE_TEST_SUITE_P(EveryPlate, PlateTest, ::testing::ValuesIn(plateNames()), [](const auto& info) {
    std::string name = info.param;
    for (char& c : name)
        if (c == '-') c = '_';
    return name;
});

TEST(PlateGenerationTest, IsReproducibleAndDiffersBetweenPlates) {
    const auto entry = *plateSpec("ishihara_46", 480);
    const auto font = testsupport::fontDir() / "Inter-Bold.otf";
    const ColorPlate a = ColorPlate::make(entry, font);
    const ColorPlate b = ColorPlate::make(entry, font);
    ASSERT_EQ(a.dots().size(), b.dots().size());
    for (std::size_t i = 0; i < a.dots().size(); ++i) {
        EXPECT_EQ(a.dots()[i].circle.x, b.dots()[i].circle.x);
        EXPECT_EQ(a.dots()[i].color, b.dots()[i].color);
    }
    // "ishihara_47" is not in the list, but plateSpec accepts any text after the prefix, and the
    // different name gives a different seed.
    const ColorPlate other = ColorPlate::make(*plateSpec("ishihara_47", 480), font);
    // Only the first dot's position is compared.
    EXPECT_NE(other.dots().front().circle.x, a.dots().front().circle.x);
}

TEST(PlateGenerationTest, FigureDotsLieWhereTheGlyphIs) {
    // A "1" is a tall narrow stroke: its dots gather near the vertical centre line.
    const ColorPlate p =
        ColorPlate::make(*plateSpec("ishihara_1", 480), testsupport::fontDir() / "Inter-Bold.otf");
    double minY = 1e9, maxY = -1e9, minX = 1e9, maxX = -1e9;
    for (const auto& dot : p.dots()) {
        if (!dot.figure) continue;
        minX = std::min(minX, dot.circle.x);
        maxX = std::max(maxX, dot.circle.x);
        minY = std::min(minY, dot.circle.y);
        maxY = std::max(maxY, dot.circle.y);
    }
    EXPECT_GT(maxY - minY, 2 * (maxX - minX));
    // A 480-pixel plate has its centre at 240, and the figure's vertical middle must lie within 30
    // pixels of it.
    EXPECT_NEAR((minY + maxY) / 2, 240, 30);
}

}  // namespace
}  // namespace assetgen
