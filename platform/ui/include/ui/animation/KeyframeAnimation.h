#pragma once

#include <vector>

#include "ui/animation/Animation.h"
#include "ui/views/AnimationValue.h"

namespace ui {

// An animation through a list of values, reached at key times (fractions of the duration, rising
// from 0 to 1), moving at constant speed between neighbours. Without key times (or with a list of
// the wrong length) the values are spread evenly over the duration.
class KeyframeAnimation : public Animation {
public:
    KeyframeAnimation() = default;
    explicit KeyframeAnimation(std::string keyPath) { setKeyPath(std::move(keyPath)); }

    const std::vector<AnimationValue>& values() const { return values_; }
    void setValues(std::vector<AnimationValue> values) { values_ = std::move(values); }
    const std::vector<double>& keyTimes() const { return keyTimes_; }
    void setKeyTimes(std::vector<double> times) { keyTimes_ = std::move(times); }

protected:
    void applyProgress(LayerState& state, const LayerState& model, double progress) const override;

private:
    std::vector<AnimationValue> values_;
    std::vector<double> keyTimes_;
};

}  // namespace ui
