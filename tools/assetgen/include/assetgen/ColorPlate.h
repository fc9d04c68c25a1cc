#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "assetgen/Circle.h"
#include "assetgen/Color.h"
#include "assetgen/PlatePalette.h"

namespace assetgen {

// A pseudo-isochromatic plate: a disc of packed dots; the dots inside the figure's glyph take the
// figure colour, the others the background colour. Every dot's brightness is scattered at random
// (the same way for both groups) so lightness gives no cue, and its hue wanders a little along
// the confusion axis, where a dichromat cannot see it.
class ColorPlate {
public:
    struct Dot {
        Circle circle;
        LinearRgb color;
        bool figure = false;
    };

    struct Spec {
        std::string figure;  // empty for a blank plate
        PlatePalette palette;
        std::uint64_t seed = 0;
        int size = 960;  // pixels, square
    };

    static ColorPlate make(const Spec& entry, const std::filesystem::path& boldFont);

    const std::vector<Dot>& dots() const { return dots_; }
    const Circle& disc() const { return disc_; }
    int size() const { return size_; }

    // Paints the plate on a transparent square of `size()` pixels.
    void draw(cairo_t* cr) const;

private:
    std::vector<Dot> dots_;
    Circle disc_;
    int size_ = 0;
};

}  // namespace assetgen
