#pragma once

namespace ui {

// The pacing of a block animation; values as the toolkit's.
enum class AnimationCurve {
    easeInOut = 0,  // the default: cubic Bézier (0.42, 0) (0.58, 1)
    easeIn = 1,
    easeOut = 2,
    linear = 3,
};

}  // namespace ui
