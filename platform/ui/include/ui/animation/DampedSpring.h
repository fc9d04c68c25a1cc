#pragma once

namespace ui {

// The progress of a spring animation: a damped harmonic oscillator that starts at 0 with an
// initial velocity and comes to rest at 1. Its stiffness is chosen so that the motion has died
// down (within a thousandth of the change) when the duration ends, as the toolkit's spring
// animations settle within their duration. A damping ratio below 1 overshoots; 1 or more does not.
class DampedSpring {
public:
    // `initialVelocity` is in changes per second: 1 covers the whole change in one second if kept.
    DampedSpring(double dampingRatio, double initialVelocity, double duration);

    // The progress at `t` seconds after the start; exactly 1 from the duration on.
    double value(double t) const;

    // The time from which the motion can no longer be seen: it stays within `tolerance` of rest
    // (a fraction of the change) and moves less than `tolerance` within any `frame` seconds. The
    // duration when that comes no sooner; 0 when the whole change is within the tolerance.
    double restTime(double tolerance, double frame = 1.0 / 60) const;

private:
    double zeta_;
    double velocity_;
    double duration_;
    double omega_;
};

}  // namespace ui
