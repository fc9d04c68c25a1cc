/*
 * Measures a layer value change in steps a viewer can tell apart. Opacity and colour keys go to
 * LevelChange in 1/255 levels; every other key goes to PointChange in points, multiplied by the
 * scale to get device pixels. Value kinds without a matching rule, or two different kinds, give
 * infinity, which survives the scale.
 */
#include "animation/VisibleChange.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

namespace {

constexpr double kUnknown = std::numeric_limits<double>::infinity();
constexpr double kLevels = 255;

// Takes the largest absolute component, or 0 for an empty list: most({-3, 2}) is 3.
double most(std::initializer_list<double> changes) {
    double out = 0;
    for (double c : changes) out = std::max(out, std::abs(c));
    return out;
}

// The change in points of each kind of value; `extent` turns unit values (a scale, an anchor, a
// rotation) into points.
struct PointChange {
    std::string_view key;
    double extent;
    double operator()(double a, double b) const {
        if (key.starts_with("transform.translation")) return std::abs(b - a);
        // A unit change counts as a change of the layer's larger side: a scale from 1 to 1.1 on a
        // 200 × 100 layer moves 0.1 × 200 = 20 points.
        if (key.starts_with("transform.")) return std::abs(b - a) * extent;  // scales and rotations
        if (key == "cornerRadius" || key == "borderWidth" || key == "shadowRadius") return std::abs(b - a);
        return kUnknown;
    }
    double operator()(Point a, Point b) const {
        // Anchor points are unit coordinates and scale by the extent; other points are already in
        // points.
        double unit = key == "anchorPoint" ? extent : 1;
        return most({b.x - a.x, b.y - a.y}) * unit;
    }
    double operator()(Size a, Size b) const { return most({b.width - a.width, b.height - a.height}); }
    double operator()(const Rect& a, const Rect& b) const {
        return most({b.x() - a.x(), b.y() - a.y(), b.width() - a.width(), b.height() - a.height()});
    }
    double operator()(const Transform& a, const Transform& b) const {
        // Translation counts in points and the linear part in units of the extent; the two are
        // added.
        return most({b.tx - a.tx, b.ty - a.ty}) + most({b.a - a.a, b.b - a.b, b.c - a.c, b.d - a.d}) * extent;
    }
    template <class A, class B>
    double operator()(const A&, const B&) const {
        return kUnknown;
    }
};

struct LevelChange {
    double operator()(double a, double b) const { return std::abs(b - a) * kLevels; }
    double operator()(Color a, Color b) const {
        return most({b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a}) * kLevels;
    }
    template <class A, class B>
    double operator()(const A&, const B&) const {
        return kUnknown;
    }
};

}  // namespace

double visibleChange(std::string_view key, const AnimationValue& from, const AnimationValue& to, Size size,
                     double scale) {
    // These keys are checked before the point rules, so a key such as borderColor is measured in
    // levels: opacity from 0.5 to 0.6 gives 0.1 × 255 = 25.5.
    if (key == "opacity" || key == "shadowOpacity" || key.ends_with("Color"))
        return std::visit(LevelChange{}, from, to);
    // Absolute values keep the extent positive for a negative size.
    double extent = std::max(std::abs(size.width), std::abs(size.height));
    return std::visit(PointChange{key, extent}, from, to) * scale;
}

}  // namespace ui
