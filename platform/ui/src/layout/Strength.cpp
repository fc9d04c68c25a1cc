/*
 * Turns layout priorities into solver weights, and computes the named levels from them during
 * static initialization.
 */
#include "layout/Strength.h"

#include <algorithm>
#include <cmath>

namespace ui::layout::strength {

double fromPriority(double priority) {
    if (priority >= 1000) return required;
    // Negative priorities count as 0, giving weight 1; priority 500 gives 10^4.5, about 31623.
    return std::pow(10.0, 0.009 * std::max(priority, 0.0));
}

const double strong = fromPriority(750);
const double medium = fromPriority(500);
const double weak = fromPriority(250);

double clip(double strength) {
    return std::clamp(strength, 0.0, required);
}

}  // namespace ui::layout::strength
