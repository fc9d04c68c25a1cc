#pragma once

#include <cmath>

namespace ui {

// A position in points. Coordinates grow to the right and downwards.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(const Point&, const Point&) = default;
    constexpr Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator*(double s) const { return {x * s, y * s}; }
    double distance(const Point& o) const { return std::hypot(x - o.x, y - o.y); }
    static constexpr Point zero() { return {}; }
};

}  // namespace ui
