/*
 * Builds each named palette once, on first use, from its two hex sRGB colours, and hands out
 * references that stay valid for the whole run.
 */
#include "assetgen/PlatePalette.h"

namespace assetgen {

const PlatePalette& PlatePalette::apricotOnLeaf() {
    static const PlatePalette palette{"apricot on leaf", srgbFromHex("#F1B36A"), srgbFromHex("#A5CB6E")};
    return palette;
}

const PlatePalette& PlatePalette::salmonOnSage() {
    static const PlatePalette palette{"salmon on sage", srgbFromHex("#E7B8AA"), srgbFromHex("#ADC9AC")};
    return palette;
}

}  // namespace assetgen
