/*
 * Names the three pictures shown for each vision test: its artwork, a normal picture and a bad
 * picture. Each function switches over the five tests. Contrast, visual field and astigmatism
 * share one normal picture.
 */
#include "resources/VisionTestImages.h"

namespace vistrel {

ImageAsset artworkAsset(VisionTest test) {
    switch (test) {
        case VisionTest::colorBlindness:
            return {"eye-rainbow"};
        case VisionTest::visualAcuity:
            return {"eye-chart"};
        case VisionTest::contrastVision:
            return {"eye-contrast"};
        case VisionTest::visualField:
            return {"eye-visual-field"};
        case VisionTest::astigmatism:
            return {"eye-astigmatism"};
    }
    // Reached only for a value outside the five listed tests, which then gets the chart's artwork.
    return {"eye-chart"};
}

ImageAsset normalImageAsset(VisionTest test) {
    switch (test) {
        case VisionTest::colorBlindness:
            return {"colorblind-normal"};
        case VisionTest::visualAcuity:
            return {"visual-acuity-normal"};
        // Contrast vision, visual field and astigmatism all fall here.
        default:
            return {"vision-nature-normal"};
    }
}

ImageAsset badImageAsset(VisionTest test) {
    switch (test) {
        case VisionTest::colorBlindness:
            return {"colorblind-protanopia"};
        case VisionTest::visualAcuity:
            return {"visual-acuity-bad"};
        case VisionTest::contrastVision:
            return {"contrast-vision-bad"};
        case VisionTest::visualField:
            return {"visual-field-bad"};
        case VisionTest::astigmatism:
            return {"astigmatism-bad"};
    }
    // As in artworkAsset, only a value outside the listed tests reaches this fallback.
    return {"visual-acuity-bad"};
}

}  // namespace vistrel
