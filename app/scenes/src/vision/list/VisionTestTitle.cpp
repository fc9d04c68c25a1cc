/*
 * Maps each vision test to the fixed English title shown for it, one string per enumerator.
 */
#include "scenes/vision/list/VisionTestTitle.h"

namespace vistrel {

std::string title(VisionTest test) {
    switch (test) {
        case VisionTest::colorBlindness:
            return "Color Blindness";
        case VisionTest::visualAcuity:
            return "Visual Acuity";
        case VisionTest::contrastVision:
            return "Contrast Vision";
        case VisionTest::visualField:
            return "Visual Field";
        case VisionTest::astigmatism:
            return "Astigmatism";
    }
    // Reached only by a value outside the five listed enumerators, which then gets an empty title.
    return {};
}

}  // namespace vistrel
