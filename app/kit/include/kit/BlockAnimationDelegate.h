#pragma once

#include <functional>

#include "ui/animation/Animation.h"
#include "ui/animation/AnimationDelegate.h"

namespace vistrel {

// A layer animation's delegate made of two functions.
class BlockAnimationDelegate : public ui::AnimationDelegate {
public:
    using OnStart = std::function<void(ui::Animation& animation)>;
    // `finished` is true when the animation ran to its end.
    using OnStop = std::function<void(ui::Animation& animation, bool finished)>;

    BlockAnimationDelegate(OnStart onStart, OnStop onStop)
        : onStart_(std::move(onStart)), onStop_(std::move(onStop)) {}

    void animationDidStart(ui::Animation& animation) override {
        if (onStart_) onStart_(animation);
    }
    void animationDidStop(ui::Animation& animation, bool finished) override {
        if (onStop_) onStop_(animation, finished);
    }

private:
    OnStart onStart_;
    OnStop onStop_;
};

}  // namespace vistrel
