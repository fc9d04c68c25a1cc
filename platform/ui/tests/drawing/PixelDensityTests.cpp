/*
 * Tests how a pixel density is chosen from three sources tried in order (an environment value, sdl
 * and xrandr), with 96 as the fallback when none answers. The fixture feeds fixed answers through
 * a Probe, and it collects log warnings for its lifetime by replacing the log sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ScopedReplacement.h"
#include "ui/Log.h"
#include "ui/drawing/PixelDensity.h"
#include "ui/hosts/Screen.h"

namespace ui {
namespace {

struct Probe {
    std::optional<std::string> environment;
    std::optional<double> sdl;
    std::optional<double> xrandr;
};

class Density : public ::testing::Test {
protected:
    PixelDensity detect(const Probe& p) {
        // Each lambda holds a copy of the probe, and the three are passed in the order of priority
        // that the cases below expect.
        return PixelDensity::detect(
            {[p] { return p.environment; }, [p] { return p.sdl; }, [p] { return p.xrandr; }});
    }
    std::vector<std::string> warnings;
    // The replacement lasts as long as the fixture, so each test sees only its own warnings.
    foundation::ScopedReplacement<LogSink> sink_{logSinkSlot(),
                                                 [this](std::string_view m) { warnings.emplace_back(m); }};
};

TEST_F(Density, SourcesAreTriedInOrder) {
    struct Case {
        Probe probe;
        double ppi;
        PixelDensitySource source;
    };
    const std::vector<Case> cases = {
        {{"326", 110.0, 94.0}, 326, PixelDensitySource::environment},
        {{"401.5", std::nullopt, std::nullopt}, 401.5, PixelDensitySource::environment},
        {{std::nullopt, 110.0, 94.0}, 110, PixelDensitySource::sdl},
        {{std::nullopt, std::nullopt, 94.0}, 94, PixelDensitySource::xrandr},
        {{std::nullopt, 5.0, 94.0}, 94, PixelDensitySource::xrandr},  // an implausible answer is skipped
    };
    // The environment value wins even when both other sources answer, and an sdl reading of 5
    // gives way to xrandr without any warning.
    for (const auto& c : cases) {
        auto d = detect(c.probe);
        EXPECT_DOUBLE_EQ(d.pixelsPerInch, c.ppi);
        EXPECT_EQ(d.source, c.source);
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Density, NothingKnownGuesses96WithAWarning) {
    auto d = detect({});
    EXPECT_DOUBLE_EQ(d.pixelsPerInch, 96);
    EXPECT_EQ(d.source, PixelDensitySource::fallback);
    ASSERT_EQ(warnings.size(), 1u);
    // The single warning names the environment variable that would supply the value.
    EXPECT_NE(warnings[0].find("VISTREL_PPI"), std::string::npos);
}

TEST_F(Density, MalformedEnvironmentValueIsIgnoredWithAWarning) {
    // None of these is a finite positive number: an empty string, letters, a negative value, zero,
    // trailing text, NaN, and a value that overflows to infinity. Each must cost exactly one
    // warning and fall through to sdl.
    for (const char* bad : {"", "abc", "-3", "0", "96dpi", "nan", "1e999"}) {
        warnings.clear();
        auto d = detect({bad, 120.0, std::nullopt});
        EXPECT_EQ(d.source, PixelDensitySource::sdl) << bad;
        EXPECT_EQ(warnings.size(), 1u) << bad;
    }
}

TEST(ScreenDensity, PointsPerInchDividesByTheScale) {
    Screen screen({390, 844}, 3, 460);
    // 460 pixels per inch at scale 3 are 460 / 3 ≈ 153.333 points per inch.
    EXPECT_NEAR(screen.pointsPerInch(), 153.333, 1e-3);
}

}  // namespace
}  // namespace ui
