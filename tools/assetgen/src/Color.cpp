/*
 * Converts colours between gamma-encoded sRGB, linear light, CIE XYZ and CIELAB, and measures
 * their perceptual difference with CIEDE2000. Linear colours reach Lab through the sRGB-to-XYZ
 * matrix and the D65 white point. toSrgb clamps to the unit cube before encoding, so mixtures that
 * leave the gamut still give valid channels.
 */
#include "assetgen/Color.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string_view>

namespace assetgen {

namespace {

// The D65 white in XYZ with Y normalised to 1. Each of X, Y and Z is divided by its white value
// before labF.
constexpr double kWhiteX = 0.95047;
constexpr double kWhiteY = 1.0;
constexpr double kWhiteZ = 1.08883;

// Above (6/29)^3 ≈ 0.008856 it takes the cube root; below that it uses a straight line. The line
// meets the root at the threshold, where both give 6/29, so the curve stays continuous and avoids
// the root's infinite slope at 0.
double labF(double t) {
    constexpr double delta = 6.0 / 29.0;
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

// Both letter cases are accepted; any other character throws std::invalid_argument, so srgbFromHex
// rejects "#12G456".
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw std::invalid_argument("not a hex digit");
}

double degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}
double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

}  // namespace

// This is the piecewise sRGB decoding: a straight line up to 0.04045 and the 2.4 power above it.
// Example: 0.5 gives ((0.5 + 0.055) / 1.055)^2.4 ≈ 0.214.
double srgbToLinear(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// This is the inverse of srgbToLinear; the threshold 0.0031308 is 0.04045 / 12.92, so the two
// linear segments match.
double linearToSrgb(double v) {
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

LinearRgb toLinear(Srgb c) {
    return {srgbToLinear(c.r), srgbToLinear(c.g), srgbToLinear(c.b)};
}

// Clamping first keeps std::pow away from negative bases, which would give NaN, and keeps every
// channel in 0...1.
Srgb toSrgb(LinearRgb c) {
    const LinearRgb k = clampToGamut(c);
    return {linearToSrgb(k.r), linearToSrgb(k.g), linearToSrgb(k.b)};
}

// channel(i) reads the digits at positions 1+2i and 2+2i. Example: "#FF8000" gives 1.0, 128/255 ≈
// 0.502 and 0.
Srgb srgbFromHex(const char* hex) {
    const std::string_view s(hex);
    if (s.size() != 7 || s[0] != '#') throw std::invalid_argument("colour must be #RRGGBB");
    auto channel = [&](int i) { return (hexDigit(s[1 + 2 * i]) * 16 + hexDigit(s[2 + 2 * i])) / 255.0; };
    return {channel(0), channel(1), channel(2)};
}

// These weights are the Y row of the sRGB-to-XYZ matrix and sum to about 1, so linear white gives
// 1.
double luminance(LinearRgb c) {
    return 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
}

Lab toLab(LinearRgb c) {
    const double x = 0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b;
    const double y = luminance(c);
    const double z = 0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b;
    const double fx = labF(x / kWhiteX);
    const double fy = labF(y / kWhiteY);
    const double fz = labF(z / kWhiteZ);
    // White gives fy = 1, so L is 100 and a and b are about 0.
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// Sharma, Wu and Dalal's formulation, including their notes on hue angles.
double deltaE2000(Lab p, Lab q) {
    const double c1 = std::hypot(p.a, p.b);
    const double c2 = std::hypot(q.a, q.b);
    const double cMean = (c1 + c2) / 2;
    const double c7 = std::pow(cMean, 7);
    // The factor g stretches a* for near-neutral pairs. At a mean chroma of 0, g is 0.5 and a* is
    // scaled by 1.5; far above chroma 25, g approaches 0.
    const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p.a;
    const double a2 = (1 + g) * q.a;
    const double cp1 = std::hypot(a1, p.b);
    const double cp2 = std::hypot(a2, q.b);
    // The hue is given in degrees 0...360 and is 0 for an achromatic colour, where atan2 would
    // have no meaning.
    auto hue = [](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(p.b, a1);
    const double h2 = hue(q.b, a2);

    const double dL = q.l - p.l;
    const double dC = cp2 - cp1;
    double dh = 0;
    // The hue difference counts only when both chromas are non-zero, and it is wrapped into
    // -180...180. Example: h1 = 350 and h2 = 10 give -340 + 360 = 20.
    if (cp1 * cp2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(radians(dh / 2));

    const double lMean = (p.l + q.l) / 2;
    const double cpMean = (cp1 + cp2) / 2;
    double hMean = h1 + h2;
    if (cp1 * cp2 != 0) {
        if (std::abs(h1 - h2) <= 180) {
            hMean = (h1 + h2) / 2;
        } else {
            // The mean is taken around the short side of the circle. Example: 350 and 10 differ by
            // more than 180 and sum to 360, so hMean is (360 - 360) / 2 = 0.
            hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
        }
    }
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) + 0.24 * std::cos(radians(2 * hMean)) +
                     0.32 * std::cos(radians(3 * hMean + 6)) - 0.20 * std::cos(radians(4 * hMean - 63));
    // dTheta peaks at 30 when hMean is 275 and fades within a few tens of degrees of it. The
    // rotation term rt depends on it.
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cp7 = std::pow(cpMean, 7);
    const double rc = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
    const double l50 = (lMean - 50) * (lMean - 50);
    // sl grows as lightness moves away from 50.
    const double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sc = 1 + 0.045 * cpMean;
    const double sh = 1 + 0.015 * cpMean * t;
    const double rt = -std::sin(radians(2 * dTheta)) * rc;
    const double termL = dL / sl;
    const double termC = dC / sc;
    const double termH = dH / sh;
    return std::sqrt(termL * termL + termC * termC + termH * termH + rt * termC * termH);
}

bool inGamut(LinearRgb c) {
    auto ok = [](double v) { return v >= 0 && v <= 1; };
    return ok(c.r) && ok(c.g) && ok(c.b);
}

LinearRgb clampToGamut(LinearRgb c) {
    return {std::clamp(c.r, 0.0, 1.0), std::clamp(c.g, 0.0, 1.0), std::clamp(c.b, 0.0, 1.0)};
}

}  // namespace assetgen
