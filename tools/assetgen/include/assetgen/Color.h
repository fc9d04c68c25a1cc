#pragma once

namespace assetgen {

// A colour in linear-light sRGB primaries, each channel nominally 0...1. Mixing, averaging and
// colour-vision simulation are linear operations, so they all happen in this space.
struct LinearRgb {
    double r = 0;
    double g = 0;
    double b = 0;

    friend LinearRgb operator+(LinearRgb x, LinearRgb y) { return {x.r + y.r, x.g + y.g, x.b + y.b}; }
    friend LinearRgb operator-(LinearRgb x, LinearRgb y) { return {x.r - y.r, x.g - y.g, x.b - y.b}; }
    friend LinearRgb operator*(LinearRgb x, double k) { return {x.r * k, x.g * k, x.b * k}; }
    friend bool operator==(const LinearRgb&, const LinearRgb&) = default;
};

// A colour in gamma-encoded sRGB, 0...1 per channel: what goes into a PNG and into Cairo.
struct Srgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

struct Lab {
    double l = 0;
    double a = 0;
    double b = 0;
};

double srgbToLinear(double encoded);
double linearToSrgb(double linear);
LinearRgb toLinear(Srgb c);
Srgb toSrgb(LinearRgb c);
// `hex` is "#RRGGBB".
Srgb srgbFromHex(const char* hex);

// Relative luminance (CIE Y) of a linear colour, white = 1.
double luminance(LinearRgb c);
// CIELAB under D65, the white point of sRGB.
Lab toLab(LinearRgb c);
// CIEDE2000 colour difference (kL = kC = kH = 1). About 1 is the just-noticeable difference.
double deltaE2000(Lab x, Lab y);

bool inGamut(LinearRgb c);
LinearRgb clampToGamut(LinearRgb c);

}  // namespace assetgen
