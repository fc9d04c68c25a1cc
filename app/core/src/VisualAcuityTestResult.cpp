/*
 * Grades acuity per eye from the highest level passed, using 0.1 for an eye with no entry.
 */
#include "core/VisualAcuityTestResult.h"

#include "GradeText.h"
#include "fundrel/Clamped.h"

namespace vistrel {

double VisualAcuityTestResult::rawAcuity(Eye eye) const {
    auto found = acuities.find(eye);
    return found == acuities.end() ? 0.1 : found->second;
}

double VisualAcuityTestResult::normalizedAcuity(Eye eye) const {
    // The first clamp keeps the value between 0.1 and 2.0 and the second caps it at 1.0, so 1.5
    // grades as 100%.
    return fundrel::clamped(fundrel::clamped(rawAcuity(eye), 0.1, 2.0), 0.0, 1.0);
}

VisionLoss VisualAcuityTestResult::loss(Eye eye) const {
    double n = normalizedAcuity(eye);
    if (n < 0.75) return VisionLoss::severe;
    if (n < 0.9) return VisionLoss::medium;
    return VisionLoss::none;
}

std::string VisualAcuityTestResult::valueText(Eye eye) const {
    return percentText(normalizedAcuity(eye));
}

std::string VisualAcuityTestResult::acuityText(Eye eye) const {
    // Unlike the grade, this text shows values up to 2.0: an acuity of 1.5 shows as 1.5.
    return oneDecimalText(fundrel::clamped(rawAcuity(eye), 0.1, 2.0));
}

}  // namespace vistrel
