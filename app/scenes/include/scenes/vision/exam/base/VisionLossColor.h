#pragma once

#include "core/VisionLoss.h"
#include "ui/geometry/Color.h"

namespace vistrel {

// The colour a graded eye is drawn in on the result screen: "grass" for no or slight loss,
// "citrus" for medium, "tomato" for severe.
ui::Color visionLossColor(VisionLoss loss);

}  // namespace vistrel
