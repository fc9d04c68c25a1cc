#include "ui/animation/DampedSpring.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr double kRest = 1e-3;  // what is left of the change when the duration ends

// The x with (1 + x) e^-x = kRest: the critically damped envelope at rest.
double criticalRestPoint() {
    double x = 9;
    for (int i = 0; i < 20; ++i) {
        double f = (1 + x) * std::exp(-x) - kRest;
        double slope = -x * std::exp(-x);
        x -= f / slope;
    }
    return x;
}

}  // namespace

DampedSpring::DampedSpring(double dampingRatio, double initialVelocity, double duration)
    : zeta_(std::clamp(dampingRatio, 0.05, 20.0)), velocity_(initialVelocity), duration_(duration) {
    if (duration_ <= 0) {
        omega_ = 0;
        return;
    }
    // The slowest decaying part of the motion must fall to kRest at the duration.
    if (zeta_ < 1) {
        omega_ = -std::log(kRest) / (zeta_ * duration_);
    } else if (zeta_ == 1) {
        static const double critical = criticalRestPoint();
        omega_ = critical / duration_;
    } else {
        // The slow root of an overdamped spring is -omega (zeta - sqrt(zeta^2 - 1)).
        omega_ = -std::log(kRest) / ((zeta_ - std::sqrt(zeta_ * zeta_ - 1)) * duration_);
    }
}

double DampedSpring::value(double t) const {
    if (duration_ <= 0 || t >= duration_) return 1;
    if (t <= 0) return 0;
    // Displacement from rest: starts at 1, moving towards rest at the initial velocity.
    double w = omega_, v = velocity_, d;
    if (zeta_ < 1) {
        double wd = w * std::sqrt(1 - zeta_ * zeta_);
        d = std::exp(-zeta_ * w * t) * (std::cos(wd * t) + (zeta_ * w - v) / wd * std::sin(wd * t));
    } else if (zeta_ == 1) {
        d = (1 + (w - v) * t) * std::exp(-w * t);
    } else {
        double root = w * std::sqrt(zeta_ * zeta_ - 1);
        double r1 = -zeta_ * w + root, r2 = -zeta_ * w - root;
        // d = a e^(r1 t) + b e^(r2 t), d(0) = 1, d'(0) = -v.
        double a = (-v - r2) / (r1 - r2);
        d = a * std::exp(r1 * t) + (1 - a) * std::exp(r2 * t);
    }
    return 1 - d;
}

double DampedSpring::restTime(double tolerance, double frame) const {
    if (duration_ <= 0 || tolerance >= 1) return 0;
    if (tolerance <= kRest) return duration_;
    // Sampled back from the end: the rest begins after the last sample that can still be seen. The
    // samples are finer than a frame, and the motion is smooth between them.
    constexpr int kSamples = 512;
    const double step = duration_ / kSamples;
    for (int i = kSamples; i >= 0; --i) {
        double t = i * step;
        double shown = value(t);
        if (std::abs(1 - shown) >= tolerance || std::abs(value(t + frame) - shown) >= tolerance)
            return std::min(duration_, t + step);
    }
    return 0;
}

}  // namespace ui
