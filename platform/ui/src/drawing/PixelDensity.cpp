/*
 * Works out the screen's pixels per inch by trying sources in a fixed order: a value from an
 * environment variable, then SDL's reported DPI for a display, then the monitor size that XRandR
 * reports, and at last a fallback value. Probes bundles the three sources as callables, so detect
 * can be fed any sources, and liveProbes binds them to the real environment, SDL and X server for
 * one display. Each probe yields an empty optional when it has nothing to offer. detect also drops
 * out-of-range values so that the next source is tried.
 */
#include "ui/drawing/PixelDensity.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "ui/Log.h"

namespace ui {

namespace {

// Values outside 20 to 2000 pixels per inch, and NaN or infinite ones, count as a bogus report, so
// the caller moves on to the next source.
bool plausible(double ppi) {
    return std::isfinite(ppi) && ppi >= 20 && ppi <= 2000;
}

// Accepts only text that from_chars reads in full as a finite number above zero. "96dpi" fails
// because ptr stops before end, and "0" or "-1" fail the sign test.
std::optional<double> parsePositive(const std::string& text) {
    double value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, error] = std::from_chars(begin, end, value);
    if (error != std::errc{} || ptr != end || !(value > 0) || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<double> sdlDpi(int display) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return std::nullopt;
    float ddpi = 0, hdpi = 0, vdpi = 0;
    if (SDL_GetDisplayDPI(display, &ddpi, &hdpi, &vdpi) != 0) return std::nullopt;
    // Takes the mean of the horizontal and vertical DPI when both are positive, else the diagonal
    // one.
    double value = hdpi > 0 && vdpi > 0 ? (hdpi + vdpi) / 2 : ddpi;
    return plausible(value) ? std::optional<double>(value) : std::nullopt;
}

// The width in pixels over the width in millimetres of the monitor that shows the middle of SDL's
// display `sdlDisplay`, else of the primary (else first connected) one.
std::optional<double> xrandrDpi(int sdlDisplay) {
    const char* displayName = std::getenv("DISPLAY");
    if (!displayName || !*displayName) return std::nullopt;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return std::nullopt;
    std::optional<double> result;
    ::Window root = DefaultRootWindow(display);
    int count = 0;
    if (XRRMonitorInfo* monitors = XRRGetMonitors(display, root, True, &count)) {
        int chosen = -1;
        for (int i = 0; i < count; ++i)
            if (monitors[i].primary) chosen = i;
        // With no primary monitor the first one is used. With no monitors at all, chosen stays -1
        // and no value results.
        if (chosen < 0 && count > 0) chosen = 0;
        SDL_Rect bounds{};
        if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayBounds(sdlDisplay, &bounds) == 0) {
            // The monitor under the display's centre point overrides the primary choice. For
            // example, bounds at 1920,0 of size 2560x1440 give a centre of 3200,720.
            const int x = bounds.x + bounds.w / 2, y = bounds.y + bounds.h / 2;
            for (int i = 0; i < count; ++i) {
                const XRRMonitorInfo& m = monitors[i];
                if (x >= m.x && x < m.x + m.width && y >= m.y && y < m.y + m.height) {
                    chosen = i;
                    break;
                }
            }
        }
        if (chosen >= 0 && monitors[chosen].mwidth > 0) {
            // mwidth is in millimetres and an inch is 25.4 mm, so 2560 pixels over 597 mm gives
            // about 108.9.
            double ppi = monitors[chosen].width / (monitors[chosen].mwidth / 25.4);
            if (plausible(ppi)) result = ppi;
        }
        XRRFreeMonitors(monitors);
    }
    XCloseDisplay(display);
    return result;
}

}  // namespace

PixelDensity PixelDensity::detect(const Probes& probes) {
    if (probes.environment) {
        // An environment value that does not parse is logged and skipped rather than treated as
        // fatal, and the SDL and XRandR probes still run.
        if (auto text = probes.environment()) {
            if (auto value = parsePositive(*text)) return {*value, PixelDensitySource::environment};
            logWarning(std::string(environmentVariable) + " is not a positive number: \"" + *text +
                       "\"; ignored");
        }
    }
    if (probes.sdl)
        if (auto value = probes.sdl(); value && plausible(*value)) return {*value, PixelDensitySource::sdl};
    if (probes.xrandr)
        if (auto value = probes.xrandr(); value && plausible(*value))
            return {*value, PixelDensitySource::xrandr};
    logWarning("the screen's pixel density is unknown; assuming 96 pixels per inch. Set " +
               std::string(environmentVariable) + " for calibrated sizes");
    return {fallbackValue, PixelDensitySource::fallback};
}

PixelDensity::Probes PixelDensity::liveProbes(int display) {
    return {[]() -> std::optional<std::string> {
                const char* value = std::getenv(environmentVariable);
                if (!value || !*value) return std::nullopt;
                return std::string(value);
            },
            [display] { return sdlDpi(display); }, [display] { return xrandrDpi(display); }};
}

PixelDensity PixelDensity::detect(int display) {
    return detect(liveProbes(display));
}

}  // namespace ui
