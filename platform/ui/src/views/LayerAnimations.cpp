// The animation part of Layer: the layer's animations live in the animation engine, which steps
// them on the run loop's clock.
#include "animation/AnimationEngine.h"
#include "ui/views/Layer.h"

namespace ui {

void Layer::addAnimation(std::shared_ptr<Animation> animation, const std::string& key) {
    AnimationEngine::shared().add(*this, std::move(animation), key);
}

void Layer::removeAnimation(const std::string& key) {
    AnimationEngine::shared().remove(*this, key);
}

void Layer::removeAllAnimations() {
    AnimationEngine::shared().removeAll(*this);
}

std::shared_ptr<Animation> Layer::animation(const std::string& key) const {
    return AnimationEngine::shared().animation(*this, key);
}

std::vector<std::string> Layer::animationKeys() const {
    return AnimationEngine::shared().keys(*this);
}

}  // namespace ui
