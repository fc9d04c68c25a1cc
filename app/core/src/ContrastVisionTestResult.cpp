/*
 * Grades contrast vision per eye from the faintest opacity that eye read, and builds the opacity
 * steps the test uses. The levels rise geometrically from 0.01 to 0.5. score maps opacity 0.01 to
 * 1 and 0.5 to 0.
 */
#include "core/ContrastVisionTestResult.h"

#include <cmath>

#include "GradeText.h"
#include "fundrel/Clamped.h"

namespace vistrel {

std::vector<double> ContrastVisionTestResult::opacityLevels(int count) {
    // Fewer than two levels give no steps, since the exponent divides by count - 1.
    if (count < 2) return {};
    const double base = std::pow(50.0, 1.0 / (count - 1));
    std::vector<double> levels;
    levels.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) levels.push_back(0.01 * std::pow(base, i));
    return levels;
}

double ContrastVisionTestResult::score(Eye eye) const {
    auto found = visibleOpacity.find(eye);
    // An eye with no reading counts as 1.0, which clamps to 0.5 and scores 0.
    double opacity = fundrel::clamped(found == visibleOpacity.end() ? 1.0 : found->second, 0.01, 0.5);
    // For example, 0.1 scores (0.49 - 0.09) / 0.49, about 0.82, which is medium.
    return (0.49 - (opacity - 0.01)) / 0.49;
}

VisionLoss ContrastVisionTestResult::loss(Eye eye) const {
    double s = score(eye);
    if (s < 0.75) return VisionLoss::severe;
    if (s < 0.95) return VisionLoss::medium;
    return VisionLoss::none;
}

std::string ContrastVisionTestResult::valueText(Eye eye) const {
    return percentText(score(eye));
}

}  // namespace vistrel
