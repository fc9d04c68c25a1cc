/*
 * Computes the two-eye progress bar. On the right eye, question 2 of 4 gives 2/8 + 0.5 = 0.75.
 */
#include "TwoEyeProgress.h"

namespace vistrel {

fundrel::Percent twoEyeProgress(Eye eye, int index, int count) {
    const double fraction = static_cast<double>(index) / (2.0 * count);
    return fundrel::Percent{eye == Eye::right ? fraction + 0.5 : fraction};
}

}  // namespace vistrel
