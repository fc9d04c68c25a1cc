/*
 * Turns a time into an animation's eased progress by folding repeats into a time within one cycle.
 */
#include "ui/animation/Animation.h"

#include <algorithm>
#include <cmath>

namespace ui {

double Animation::activeDuration() const {
    double cycles = repeatCount_ > 0 ? repeatCount_ : 1;
    return std::max(0.0, duration_) * cycles;
}

double Animation::progress(double cycleTime) const {
    if (duration_ <= 0) return 1;
    return timing_.value(cycleTime / duration_);
}

double Animation::progressAt(double time) const {
    // With no duration, the animation jumps: progress is 0 until its start and 1 after.
    if (duration_ <= 0) return time > 0 ? 1 : 0;
    double active = activeDuration();
    time = std::clamp(time, 0.0, active);
    double cycleTime;
    if (time >= active) {
        // The end of the last cycle (or of the fraction of one that runs last).
        double rest = std::fmod(active, duration_);
        // Example: duration 1 with 2.5 cycles ends at cycle time 0.5; with 2 cycles, fmod gives 0,
        // so the end is a full cycle.
        cycleTime = rest > 1e-12 ? rest : duration_;
    } else {
        cycleTime = std::fmod(time, duration_);
    }
    return progress(cycleTime);
}

void Animation::apply(LayerState& state, const LayerState& model, double time) const {
    applyProgress(state, model, progressAt(time));
}

}  // namespace ui
