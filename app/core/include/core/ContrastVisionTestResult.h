#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Eye.h"
#include "core/VisionLoss.h"

namespace vistrel {

// The grade of each eye from the faintest letter it read.
struct ContrastVisionTestResult {
    std::map<Eye, double> visibleOpacity;

    // `count` opacities rising geometrically from 0.01 to 0.5; empty below 2.
    static std::vector<double> opacityLevels(int count);

    VisionLoss loss(Eye eye) const;
    std::string valueText(Eye eye) const;

private:
    // 1 for the faintest level, 0 for the most visible or for no letter read.
    double score(Eye eye) const;
};

}  // namespace vistrel
