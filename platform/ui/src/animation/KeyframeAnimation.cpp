/*
 * Sets a key path from a list of keyframe values by interpolating between the two keyframes that
 * bracket the progress, with the first value held before it starts.
 */
#include "ui/animation/KeyframeAnimation.h"

#include <algorithm>

#include "views/LayerKeyPath.h"

namespace ui {

void KeyframeAnimation::applyProgress(LayerState& state, const LayerState&, double progress) const {
    if (values_.empty()) return;
    std::size_t n = values_.size();
    if (n == 1) {
        LayerKeyPath::setValue(state, keyPath(), values_.front());
        return;
    }
    auto timeAt = [&](std::size_t i) {
        // Without exactly one key time per value, the keyframes are spread evenly: with 3 values
        // they sit at 0, 0.5 and 1.
        return keyTimes_.size() == n ? keyTimes_[i] : double(i) / double(n - 1);
    };
    if (progress <= timeAt(0)) {
        LayerKeyPath::setValue(state, keyPath(), values_.front());
        return;
    }
    for (std::size_t i = 1; i < n; ++i) {
        double t0 = timeAt(i - 1), t1 = timeAt(i);
        // The last segment also takes progress past its end time, and the clamp then holds it at
        // the final value.
        if (progress > t1 && i + 1 < n) continue;
        // Two keyframes at the same time make a jump straight to the later value.
        double t = t1 > t0 ? std::clamp((progress - t0) / (t1 - t0), 0.0, 1.0) : 1.0;
        LayerKeyPath::setValue(state, keyPath(), interpolate(values_[i - 1], values_[i], t));
        return;
    }
}

}  // namespace ui
