#pragma once

#include <functional>

namespace vistrel {

// The physical pixel density of the screen the letters are drawn on, and its pixels per point.
// The window layer installs the live lookup; until then a desktop monitor's 96 ppi at scale 1.
struct ScreenDensity {
    double pixelsPerInch = 96;
    double scale = 1;

    using Lookup = std::function<ScreenDensity()>;

    // Installs a lookup and returns the previous one; an empty lookup restores the default.
    static Lookup setLookup(Lookup lookup);
    static ScreenDensity current();
};

}  // namespace vistrel
