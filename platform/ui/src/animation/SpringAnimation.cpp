/*
 * Samples and times the spring with a DampedSpring built anew on each call from the damping,
 * velocity and duration.
 */
#include "ui/animation/SpringAnimation.h"

namespace ui {

double SpringAnimation::progress(double cycleTime) const {
    return DampedSpring(damping_, velocity_, duration()).value(cycleTime);
}

double SpringAnimation::restTime(double tolerance) const {
    return DampedSpring(damping_, velocity_, duration()).restTime(tolerance);
}

}  // namespace ui
