#include "ui/animation/TimingFunction.h"

#include <cmath>

namespace ui {

namespace {

// One coordinate of the Bézier with end points 0 and 1 and control values p1, p2, at parameter s.
double bezier(double s, double p1, double p2) {
    double u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

double bezierSlope(double s, double p1, double p2) {
    double u = 1 - s;
    return 3 * u * u * p1 + 6 * u * s * (p2 - p1) + 3 * s * s * (1 - p2);
}

}  // namespace

TimingFunction TimingFunction::forCurve(AnimationCurve curve) {
    switch (curve) {
        case AnimationCurve::easeInOut:
            return easeInEaseOut();
        case AnimationCurve::easeIn:
            return easeIn();
        case AnimationCurve::easeOut:
            return easeOut();
        case AnimationCurve::linear:
            return linear();
    }
    return easeInEaseOut();
}

double TimingFunction::value(double t) const {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (isLinear()) return t;
    // Find the parameter whose x is t: Newton's method from a linear guess, bisection when the
    // slope is too flat to trust. x(s) rises monotonically since both control x lie in [0, 1].
    double s = t;
    for (int i = 0; i < 8; ++i) {
        double error = bezier(s, x1_, x2_) - t;
        if (std::abs(error) < 1e-9) return bezier(s, y1_, y2_);
        double slope = bezierSlope(s, x1_, x2_);
        if (std::abs(slope) < 1e-6) break;
        s -= error / slope;
        if (s < 0 || s > 1) break;
    }
    double lo = 0, hi = 1;
    s = t;
    for (int i = 0; i < 60; ++i) {
        double x = bezier(s, x1_, x2_);
        if (std::abs(x - t) < 1e-9) break;
        (x < t ? lo : hi) = s;
        s = (lo + hi) / 2;
    }
    return bezier(s, y1_, y2_);
}

}  // namespace ui
