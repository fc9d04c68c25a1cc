#pragma once

#include <functional>

#include "foundation/Replaceable.h"

namespace vistrel {

// The physical pixel density of the screen the letters are drawn on, and its pixels per point.
// The launch puts the live lookup in lookupSlot(); until then a desktop monitor's 96 ppi at scale 1.
struct ScreenDensity {
    double pixelsPerInch = 96;
    double scale = 1;

    using Lookup = std::function<ScreenDensity()>;

    static foundation::Replaceable<Lookup>& lookupSlot();
    static ScreenDensity current();
};

}  // namespace vistrel
