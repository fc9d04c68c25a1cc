/*
 * Blends two animation values by visiting both variants with a Mixer that holds the fraction t.
 * Numbers, points, sizes, rects and transforms blend component by component. Colors go through
 * Color::interpolated and are then clamped. Any other pair of kinds yields the end value
 * unchanged.
 */
#include "ui/views/AnimationValue.h"

#include <algorithm>

namespace ui {

namespace {

// Linear blend: t = 0 gives a and t = 1 gives b, while t outside [0, 1] extrapolates, e.g. mix(10,
// 20, 1.2) = 22.
double mix(double a, double b, double t) {
    return a + (b - a) * t;
}

struct Mixer {
    double t;
    AnimationValue operator()(double a, double b) const { return mix(a, b, t); }
    AnimationValue operator()(Point a, Point b) const { return Point{mix(a.x, b.x, t), mix(a.y, b.y, t)}; }
    AnimationValue operator()(Size a, Size b) const {
        return Size{mix(a.width, b.width, t), mix(a.height, b.height, t)};
    }
    AnimationValue operator()(const Rect& a, const Rect& b) const {
        return Rect{mix(a.x(), b.x(), t), mix(a.y(), b.y(), t), mix(a.width(), b.width(), t),
                    mix(a.height(), b.height(), t)};
    }
    AnimationValue operator()(Color a, Color b) const {
        Color c = a.interpolated(b, t);
        // Each channel is clamped so the result stays within [0, 1] whatever t is.
        auto unit = [](double v) { return std::clamp(v, 0.0, 1.0); };
        return Color{unit(c.r), unit(c.g), unit(c.b), unit(c.a)};
    }
    AnimationValue operator()(const Transform& a, const Transform& b) const {
        return Transform{mix(a.a, b.a, t), mix(a.b, b.b, t),   mix(a.c, b.c, t),
                         mix(a.d, b.d, t), mix(a.tx, b.tx, t), mix(a.ty, b.ty, t)};
    }
    // Kinds that differ, or have no overload above, jump straight to b at any t.
    template <class A, class B>
    AnimationValue operator()(const A&, const B& b) const {
        return b;
    }
};

}  // namespace

AnimationValue interpolate(const AnimationValue& from, const AnimationValue& to, double t) {
    return std::visit(Mixer{t}, from, to);
}

}  // namespace ui
