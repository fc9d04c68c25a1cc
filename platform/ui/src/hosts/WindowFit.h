#pragma once

#include <optional>

#include "ui/geometry/EdgeInsets.h"
#include "ui/geometry/Point.h"
#include "ui/geometry/Rect.h"
#include "ui/geometry/Size.h"

namespace ui {

// Where a window of a fixed size in points goes on a display, and at how many pixels per point it
// is drawn: at its natural scale when the whole window, the frame the window manager draws around
// it included, fits the display's usable area; else at the largest scale, fractional or not, that
// fits. The layout keeps its size in points whatever the scale. Desktop coordinates are pixels.
struct WindowFit {
    // What a fit is made from.
    struct Input {
        Size points;          // the window's size in points
        double naturalScale;  // the scale the display asks for (pixels per point)
        Rect usable;          // the display's usable area: its bounds less panels and docks
        EdgeInsets frame;     // the window manager's frame around the window; zero for none
        // Where the window is (its top-left pixel, without the frame) when it should stay there as
        // far as it fits; centred in the usable area when not given.
        std::optional<Point> at;

        friend bool operator==(const Input&, const Input&) = default;
    };

    double scale = 1;
    // The window without its frame, in whole pixels: the size the renderer paints at this scale.
    Rect window;

    // The scale never falls below this, however small the display: a window that cannot fit
    // stays usable and can be moved.
    static constexpr double minimumScale = 0.25;

    static WindowFit fit(const Input& input);
    // The whole-number scale a display of `dotsPerInch` asks for: one for a classic desktop
    // display of 96, two for one near 192, up to three; one when the density is not known.
    static double naturalScale(std::optional<double> dotsPerInch);
    // The pixels a window of `points` takes at `scale`: the whole pixels the renderer paints.
    static Size pixelSize(Size points, double scale);
};

}  // namespace ui
