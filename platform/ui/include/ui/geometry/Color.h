/*
 * A plain sRGB colour value. Every factory and operation is constexpr, so colours can be built at
 * compile time, and equality compares the four components exactly.
 */
#pragma once

#include <cstdint>

namespace ui {

// A colour in sRGB with straight (not premultiplied) alpha, each component from 0 to 1.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    // A default-constructed colour is all zeros, the same as clear().
    double a = 0;

    friend constexpr bool operator==(const Color&, const Color&) = default;

    static constexpr Color rgba(double red, double green, double blue, double alpha = 1) {
        return {red, green, blue, alpha};
    }
    // 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, double alpha = 1) {
        // Each byte is shifted down, masked and divided by 255. For example, 0xFF8000 gives r 1, g
        // 128/255 ≈ 0.502 and b 0.
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
    }
    static constexpr Color white(double w, double alpha = 1) { return {w, w, w, alpha}; }

    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color gray() { return {0.5, 0.5, 0.5, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color systemBlue() { return hex(0x007AFF); }

    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Component-wise blend: t = 0 gives this colour, t = 1 gives `to`.
    constexpr Color interpolated(const Color& to, double t) const {
        // Alpha is blended like the other components, not premultiplied, so t = 0.5 from clear()
        // to white() gives (0.5, 0.5, 0.5, 0.5). A t outside 0 to 1 is not clamped and
        // extrapolates.
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t, a + (to.a - a) * t};
    }
};

}  // namespace ui
