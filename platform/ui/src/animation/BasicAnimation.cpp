/*
 * Interpolates one key path between the from and to values; a missing end uses the model layer's
 * value, and a key path the model lacks leaves the state untouched.
 */
#include "ui/animation/BasicAnimation.h"

#include "views/LayerKeyPath.h"

namespace ui {

void BasicAnimation::applyProgress(LayerState& state, const LayerState& model, double progress) const {
    auto modelValue = LayerKeyPath::value(model, keyPath());
    if (!modelValue) return;
    const AnimationValue& from = from_ ? *from_ : *modelValue;
    const AnimationValue& to = to_ ? *to_ : *modelValue;
    LayerKeyPath::setValue(state, keyPath(), interpolate(from, to, progress));
}

}  // namespace ui
