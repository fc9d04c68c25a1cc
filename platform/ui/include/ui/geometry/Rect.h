/*
 * A rectangle value type. The edge queries take the smaller and larger of each pair of edges, so
 * containment, intersection and union accept a negative width or height. Accessors such as x() and
 * width(), and offsetBy and insetBy, keep the raw signed values.
 */
#pragma once

#include <algorithm>

#include "ui/geometry/EdgeInsets.h"
#include "ui/geometry/Point.h"
#include "ui/geometry/Size.h"

namespace ui {

// An origin and a size in points. Operations read a negative size as extending the other way.
struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point o, Size s) : origin(o), size(s) {}
    constexpr Rect(double x, double y, double width, double height) : origin{x, y}, size{width, height} {}

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
    static constexpr Rect zero() { return {}; }

    constexpr double x() const { return origin.x; }
    constexpr double y() const { return origin.y; }
    constexpr double width() const { return size.width; }
    constexpr double height() const { return size.height; }
    // With a negative width the edges swap. Rect(10, 0, -4, 5) spans x from 6 to 10.
    constexpr double minX() const { return std::min(origin.x, origin.x + size.width); }
    constexpr double maxX() const { return std::max(origin.x, origin.x + size.width); }
    constexpr double minY() const { return std::min(origin.y, origin.y + size.height); }
    constexpr double maxY() const { return std::max(origin.y, origin.y + size.height); }
    // This uses the raw origin and size, which gives the same centre either way: 10 + -4 / 2 = 8.
    constexpr double midX() const { return origin.x + size.width / 2; }
    constexpr double midY() const { return origin.y + size.height / 2; }
    constexpr Point center() const { return {midX(), midY()}; }
    // Only an exactly zero side counts as empty; a negative size does not.
    constexpr bool isEmpty() const { return size.width == 0 || size.height == 0; }

    constexpr Rect standardized() const { return {minX(), minY(), maxX() - minX(), maxY() - minY()}; }
    // Half-open, as the toolkit's: the maximum edges are outside.
    constexpr bool contains(Point p) const {
        // Rect(0, 0, 10, 10) contains (0, 0) but not (10, 5).
        return !isEmpty() && p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY();
    }
    constexpr bool contains(const Rect& r) const {
        // Both edges are inclusive here, and emptiness is not checked.
        return r.minX() >= minX() && r.maxX() <= maxX() && r.minY() >= minY() && r.maxY() <= maxY();
    }
    constexpr bool intersects(const Rect& r) const {
        // The comparisons are strict, so rectangles that only share an edge, like (0, 0, 10, 10)
        // and (10, 0, 5, 5), do not intersect.
        return minX() < r.maxX() && r.minX() < maxX() && minY() < r.maxY() && r.minY() < maxY();
    }
    // The common area; the zero rectangle when there is none.
    constexpr Rect intersection(const Rect& r) const {
        if (!intersects(r)) return {};
        double x0 = std::max(minX(), r.minX()), y0 = std::max(minY(), r.minY());
        return {x0, y0, std::min(maxX(), r.maxX()) - x0, std::min(maxY(), r.maxY()) - y0};
    }
    // There is no emptiness check. Uniting the zero rectangle with (5, 5, 2, 2) gives (0, 0, 7,
    // 7).
    constexpr Rect unionWith(const Rect& r) const {
        double x0 = std::min(minX(), r.minX()), y0 = std::min(minY(), r.minY());
        return {x0, y0, std::max(maxX(), r.maxX()) - x0, std::max(maxY(), r.maxY()) - y0};
    }
    constexpr Rect offsetBy(double dx, double dy) const {
        return {origin.x + dx, origin.y + dy, size.width, size.height};
    }
    constexpr Rect insetBy(double dx, double dy) const {
        // Insetting by more than half a side leaves a negative size. Rect(0, 0, 10, 4).insetBy(1,
        // 3) gives (1, 3, 8, -2), which the edge queries then read as extending upwards.
        return {origin.x + dx, origin.y + dy, size.width - 2 * dx, size.height - 2 * dy};
    }
    constexpr Rect inset(const EdgeInsets& i) const {
        return {origin.x + i.left, origin.y + i.top, size.width - i.left - i.right,
                size.height - i.top - i.bottom};
    }
};

}  // namespace ui
