#include "ui/animation/SpringAnimation.h"

namespace ui {

double SpringAnimation::progress(double cycleTime) const {
    return DampedSpring(damping_, velocity_, duration()).value(cycleTime);
}

}  // namespace ui
