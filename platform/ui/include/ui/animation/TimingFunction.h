#pragma once

#include "ui/animation/AnimationCurve.h"

namespace ui {

// Maps the fraction of an animation's time to the fraction of its change along a cubic Bézier
// from (0, 0) to (1, 1) with two control points, as the toolkit's media timing functions.
class TimingFunction {
public:
    constexpr TimingFunction() = default;
    constexpr TimingFunction(double x1, double y1, double x2, double y2)
        : x1_(x1), y1_(y1), x2_(x2), y2_(y2) {}

    static constexpr TimingFunction linear() { return {0, 0, 1, 1}; }
    static constexpr TimingFunction easeInEaseOut() { return {0.42, 0, 0.58, 1}; }
    static constexpr TimingFunction easeIn() { return {0.42, 0, 1, 1}; }
    static constexpr TimingFunction easeOut() { return {0, 0, 0.58, 1}; }
    static TimingFunction forCurve(AnimationCurve curve);

    // The change at time fraction `t`, for `t` in [0, 1] (clamped outside).
    double value(double t) const;
    bool isLinear() const { return x1_ == y1_ && x2_ == y2_; }

    friend constexpr bool operator==(const TimingFunction&, const TimingFunction&) = default;

private:
    double x1_ = 0, y1_ = 0, x2_ = 1, y2_ = 1;
};

}  // namespace ui
