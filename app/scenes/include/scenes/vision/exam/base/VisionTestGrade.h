#pragma once

#include <string>

#include "core/VisionLoss.h"

namespace vistrel {

// What a finished run shows and records: the loss and the value text of each eye (a test run with
// both eyes open gives both eyes the same), and the loss of the worse eye.
struct VisionTestGrade {
    VisionLoss leftLoss = VisionLoss::none;
    VisionLoss rightLoss = VisionLoss::none;
    std::string leftValue;
    std::string rightValue;

    VisionLoss overallLoss() const { return worse(leftLoss, rightLoss); }

    friend bool operator==(const VisionTestGrade&, const VisionTestGrade&) = default;
};

}  // namespace vistrel
