#pragma once

#include <cmath>

#include "ui/geometry/Point.h"
#include "ui/geometry/Rect.h"

namespace ui {

// An affine transform [a b 0; c d 0; tx ty 1] applied to row vectors, as the toolkit's:
// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    friend constexpr bool operator==(const Transform&, const Transform&) = default;

    static constexpr Transform identity() { return {}; }
    static constexpr Transform scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static constexpr Transform scale(double s) { return scale(s, s); }
    static constexpr Transform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Transform rotation(double radians) {
        double cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }

    constexpr bool isIdentity() const { return *this == Transform{}; }

    // This transform followed by `t`.
    constexpr Transform concatenating(const Transform& t) const {
        return {a * t.a + b * t.c, a * t.b + b * t.d,          c * t.a + d * t.c,
                c * t.b + d * t.d, tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
    }
    // `t` applied first, then this one's earlier part: the toolkit's scaledBy/translatedBy.
    constexpr Transform scaledBy(double sx, double sy) const { return scale(sx, sy).concatenating(*this); }
    constexpr Transform translatedBy(double x, double y) const {
        return translation(x, y).concatenating(*this);
    }

    constexpr double determinant() const { return a * d - b * c; }
    constexpr bool isInvertible() const { return determinant() != 0; }
    // The inverse; the transform itself when it has none.
    constexpr Transform inverted() const {
        double det = determinant();
        if (det == 0) return *this;
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The smallest upright rectangle holding the transformed rectangle.
    Rect apply(const Rect& r) const {
        Point p[4] = {apply(Point{r.minX(), r.minY()}), apply(Point{r.maxX(), r.minY()}),
                      apply(Point{r.minX(), r.maxY()}), apply(Point{r.maxX(), r.maxY()})};
        double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const auto& q : p) {
            x0 = std::fmin(x0, q.x), x1 = std::fmax(x1, q.x);
            y0 = std::fmin(y0, q.y), y1 = std::fmax(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace ui
