/*
 * Bounces a layer with a keyframe animation that goes out to offset at the halfway point of each
 * cycle and back, replacing any bounce already running under the same key.
 */
#include "kit/Bounce.h"

#include <memory>

#include "ui/animation/KeyframeAnimation.h"

namespace vistrel {

void bounce(ui::Layer& layer, double offset, double duration, int repeatCount) {
    auto animation = std::make_shared<ui::KeyframeAnimation>(bounceKey);
    animation->setDuration(duration);
    animation->setRepeatCount(double(repeatCount));
    animation->setValues({0.0, offset, 0.0});
    animation->setKeyTimes({0, 0.5, 1});
    layer.removeAnimation(bounceKey);
    layer.addAnimation(std::move(animation), bounceKey);
}

}  // namespace vistrel
