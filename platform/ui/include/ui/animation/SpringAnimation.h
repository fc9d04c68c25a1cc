#pragma once

#include "ui/animation/BasicAnimation.h"
#include "ui/animation/DampedSpring.h"

namespace ui {

// A from-to animation paced by a damped spring that settles at the end of the duration (see
// DampedSpring); the timing function is not used.
class SpringAnimation : public BasicAnimation {
public:
    SpringAnimation() = default;
    explicit SpringAnimation(std::string keyPath) : BasicAnimation(std::move(keyPath)) {}

    double dampingRatio() const { return damping_; }
    void setDampingRatio(double ratio) { damping_ = ratio; }
    // In whole changes per second.
    double initialVelocity() const { return velocity_; }
    void setInitialVelocity(double velocity) { velocity_ = velocity; }

    double progress(double cycleTime) const override;
    // When what is left of the motion is under `tolerance` of the change (see DampedSpring).
    double restTime(double tolerance) const;

private:
    double damping_ = 1;
    double velocity_ = 0;
};

}  // namespace ui
