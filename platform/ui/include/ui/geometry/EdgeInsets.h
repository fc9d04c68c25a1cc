#pragma once

namespace ui {

// Distances inwards from each edge of a rectangle; negative values reach outside it.
struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    friend constexpr bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
    constexpr EdgeInsets operator+(const EdgeInsets& o) const {
        return {top + o.top, left + o.left, bottom + o.bottom, right + o.right};
    }
    constexpr double horizontal() const { return left + right; }
    constexpr double vertical() const { return top + bottom; }
    static constexpr EdgeInsets zero() { return {}; }
    static constexpr EdgeInsets all(double v) { return {v, v, v, v}; }
};

}  // namespace ui
