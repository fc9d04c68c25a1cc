#pragma once

#include "ui/animation/AnimationCurve.h"

namespace ui {

// Options of a block animation.
struct AnimationOptions {
    AnimationCurve curve = AnimationCurve::easeInOut;
    // Start values that are animating from what is on screen now, not from their model values.
    bool beginFromCurrentState = false;
};

}  // namespace ui
