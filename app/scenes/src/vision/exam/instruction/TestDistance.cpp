/*
 * The fixed test distance of 30 centimetres, built on first call and shared by reference.
 */
#include "scenes/vision/exam/instruction/TestDistance.h"

namespace vistrel {

const foundation::Measurement<foundation::UnitLength>& testDistance() {
    static const foundation::Measurement<foundation::UnitLength> distance{
        30.0, foundation::UnitLength::centimeters()};
    return distance;
}

}  // namespace vistrel
