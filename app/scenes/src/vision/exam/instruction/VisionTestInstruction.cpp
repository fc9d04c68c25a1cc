#include "scenes/vision/exam/instruction/VisionTestInstruction.h"

#include <cmath>

#include "scenes/vision/exam/instruction/TestDistance.h"

namespace vistrel {

std::string VisionTestInstruction::text() const {
    if (const auto* close = asClose()) {
        if (!close->eye) return "Keep both eyes open";
        return *close->eye == Eye::left ? "Cover your left eye" : "Cover your right eye";
    }
    const double centimeters = testDistance().converted(foundation::UnitLength::centimeters()).value;
    // Whole centimetres, truncated; std::to_string of an integer never depends on the locale.
    return "Keep your phone " + std::to_string(static_cast<long long>(std::trunc(centimeters))) +
           " cm away from your eyes";
}

}  // namespace vistrel
