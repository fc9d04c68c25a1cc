#pragma once

#include "core/VisionTest.h"
#include "resources/ImageAsset.h"
#include "ui/drawing/Image.h"

namespace vistrel {

// The pictures of a test: its artwork on the test list, and the normal and impaired halves of the
// comparison slider of its description. A missing picture stops the program (ImageAsset).
ImageAsset artworkAsset(VisionTest test);
ImageAsset normalImageAsset(VisionTest test);
ImageAsset badImageAsset(VisionTest test);

inline ui::Image artwork(VisionTest test) {
    return artworkAsset(test).image();
}
inline ui::Image normalImage(VisionTest test) {
    return normalImageAsset(test).image();
}
inline ui::Image badImage(VisionTest test) {
    return badImageAsset(test).image();
}

}  // namespace vistrel
