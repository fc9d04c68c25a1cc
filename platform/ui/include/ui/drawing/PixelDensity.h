#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ui {

// Where a screen's pixels per inch came from, best first.
enum class PixelDensitySource { environment, sdl, xrandr, fallback };

struct PixelDensity {
    double pixelsPerInch = 96;
    PixelDensitySource source = PixelDensitySource::fallback;

    static constexpr double fallbackValue = 96;
    static constexpr const char* environmentVariable = "VISTREL_PPI";

    // The first answer of: the environment variable (a positive number), the display's DPI that
    // SDL reports, the X server's size of the monitor that shows it (XRandR); else 96 with a
    // logged warning.
    // The probes are parameters so each step can be tested.
    struct Probes {
        std::function<std::optional<std::string>()> environment;
        std::function<std::optional<double>()> sdl;
        std::function<std::optional<double>()> xrandr;
    };
    static PixelDensity detect(const Probes& probes);
    // With the live probes for SDL's display `display` (SDL must be initialised for its answer to
    // count; XRandR's monitor is the one that shows that display's middle).
    static PixelDensity detect(int display = 0);
    static Probes liveProbes(int display = 0);
};

}  // namespace ui
