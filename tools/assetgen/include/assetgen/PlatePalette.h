#pragma once

#include <string_view>

#include "assetgen/Color.h"

namespace assetgen {

// The two base colours of a colour plate. Each pair has the same luminance and differs almost only
// along the red-green axis that protanopes and deuteranopes both lose: for normal vision they are
// about 30 CIEDE2000 units apart, through either dichromat's eyes about 3 (found by a search over
// sRGB with both simulations as the cost).
struct PlatePalette {
    std::string_view name;
    Srgb figure;
    Srgb background;

    PlatePalette swapped() const { return {name, background, figure}; }

    static const PlatePalette& apricotOnLeaf();
    static const PlatePalette& salmonOnSage();
};

}  // namespace assetgen
