#pragma once

namespace ui {

class Animation;

// Learns when a layer animation starts and stops. An animation keeps its delegate alive.
class AnimationDelegate {
public:
    virtual ~AnimationDelegate() = default;
    virtual void animationDidStart(Animation& animation) { (void)animation; }
    // `finished` is false when the animation was removed or replaced before its end.
    virtual void animationDidStop(Animation& animation, bool finished) { (void)animation, (void)finished; }
};

}  // namespace ui
