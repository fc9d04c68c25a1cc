#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "assetgen/Circle.h"

namespace assetgen {

// The shape of a plate's figure: its text set in a bold face, scaled to fill a box inside the
// plate and thickened a little, rendered into an 8-bit coverage mask.
class GlyphMask {
public:
    // `area` is the circle the figure must stay inside; `fill` the fraction of its diameter that
    // the figure's larger side takes.
    static GlyphMask render(const std::string& text, const std::filesystem::path& fontFile, int width,
                            int height, Circle area, double fill);

    GlyphMask() = default;

    // Coverage 0...1 at a point; 0 outside the mask.
    double coverage(double x, double y) const;
    // Mean coverage over a dot, sampled at its centre and on two rings.
    double coverage(const Circle& dot) const;
    bool empty() const { return width_ == 0; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> alpha_;
};

}  // namespace assetgen
