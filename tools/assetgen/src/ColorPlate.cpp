/*
 * Builds a colour plate from a spec: dots are packed into a disc, the figure's text is rendered
 * into a coverage mask, and each dot takes the figure or background colour by how much of it the
 * mask covers. Packing and colouring draw from one Random seeded by the spec, so their order
 * decides every dot's colour. draw then paints a paper disc and the dots in vector order.
 */
#include "assetgen/ColorPlate.h"

#include <cmath>
#include <numbers>

#include "assetgen/DotPacker.h"
#include "assetgen/GlyphMask.h"
#include "assetgen/Random.h"

namespace assetgen {

namespace {

constexpr double kDiscFraction = 0.485;     // disc radius over the image side
constexpr double kFigureFill = 0.68;        // figure's larger side over the disc diameter
constexpr double kBrightnessSpread = 0.13;  // log-normal spread of each dot's brightness
constexpr double kHueWander = 0.12;         // fraction of the pair's difference a dot may drift

// The brightness factor is exp(0.13 * n), and since normalish stays within ±3 it lies between
// about 0.68 and 1.48. The drift moves the colour up to 12% of the way toward the other palette
// colour or away from it.
LinearRgb dotColor(LinearRgb base, LinearRgb towardOther, Random& random) {
    const double brightness = std::exp(kBrightnessSpread * random.normalish());
    const double drift = kHueWander * random.uniform(-1, 1);
    return clampToGamut((base + towardOther * drift) * brightness);
}

}  // namespace

ColorPlate ColorPlate::make(const Spec& entry, const std::filesystem::path& boldFont) {
    ColorPlate plate;
    plate.size_ = entry.size;
    const double side = entry.size;
    // Example at 960 pixels: the centre is at (480, 480), the disc radius is 465.6, dot radii run
    // from 15.84 to 5.28, and the gap is about 1.63.
    plate.disc_ = {side / 2, side / 2, side * kDiscFraction};

    Random random(entry.seed);
    DotPacker::Options options;
    options.largestRadius = side * 0.0165;
    options.smallestRadius = side * 0.0055;
    options.sizeSteps = 7;
    options.gap = side * 0.0017;
    options.attemptsPerStep = 20000;
    // Packing uses the shared stream before any dot is coloured.
    const std::vector<Circle> circles = DotPacker(plate.disc_, options).pack(random);

    const GlyphMask mask =
        GlyphMask::render(entry.figure, boldFont, entry.size, entry.size, plate.disc_, kFigureFill);
    const LinearRgb figure = toLinear(entry.palette.figure);
    const LinearRgb background = toLinear(entry.palette.background);
    plate.dots_.reserve(circles.size());
    for (const Circle& c : circles) {
        // A dot belongs to the figure when at least half of it is covered.
        const bool isFigure = mask.coverage(c) >= 0.5;
        const LinearRgb base = isFigure ? figure : background;
        const LinearRgb other = isFigure ? background : figure;
        // other - base is the difference between the pair, so the hue drift stays on the line
        // joining the two palette colours.
        plate.dots_.push_back({c, dotColor(base, other - base, random), isFigure});
    }
    return plate;
}

// The paper disc reaches size * 0.01 beyond the dots (9.6 pixels at 960) and is painted first, so
// the dots sit on it. save and restore leave the caller's source colour unchanged.
void ColorPlate::draw(cairo_t* cr) const {
    cairo_save(cr);
    // The plate's paper, a little larger than the dot field.
    cairo_set_source_rgb(cr, 0.975, 0.965, 0.94);
    cairo_arc(cr, disc_.x, disc_.y, disc_.radius + size_ * 0.01, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    for (const Dot& dot : dots_) {
        const Srgb c = toSrgb(dot.color);
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
        cairo_arc(cr, dot.circle.x, dot.circle.y, dot.circle.radius, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace assetgen
