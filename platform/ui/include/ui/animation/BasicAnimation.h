#pragma once

#include <optional>

#include "ui/animation/Animation.h"
#include "ui/views/AnimationValue.h"

namespace ui {

// An animation from one value to another. A value left open is taken from the layer when the
// animation is added: the start from what is on screen, the end from the model.
class BasicAnimation : public Animation {
public:
    BasicAnimation() = default;
    explicit BasicAnimation(std::string keyPath) { setKeyPath(std::move(keyPath)); }

    const std::optional<AnimationValue>& fromValue() const { return from_; }
    void setFromValue(std::optional<AnimationValue> value) { from_ = std::move(value); }
    const std::optional<AnimationValue>& toValue() const { return to_; }
    void setToValue(std::optional<AnimationValue> value) { to_ = std::move(value); }

protected:
    void applyProgress(LayerState& state, const LayerState& model, double progress) const override;

private:
    std::optional<AnimationValue> from_;
    std::optional<AnimationValue> to_;
};

}  // namespace ui
