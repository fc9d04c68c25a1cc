#pragma once

#include <map>
#include <string>

#include "core/Eye.h"
#include "core/VisionLoss.h"

namespace vistrel {

// The grade of each eye from the highest acuity level it passed.
struct VisualAcuityTestResult {
    std::map<Eye, double> acuities;

    // The acuity limited to 0.1 ... 1; an eye that passed no level counts as 0.1.
    double normalizedAcuity(Eye eye) const;
    VisionLoss loss(Eye eye) const;
    std::string valueText(Eye eye) const;   // "10%" ... "100%"
    std::string acuityText(Eye eye) const;  // "0.1" ... "1.5"

private:
    double rawAcuity(Eye eye) const;
};

}  // namespace vistrel
