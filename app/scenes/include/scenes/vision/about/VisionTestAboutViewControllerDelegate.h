#pragma once

#include "core/VisionTest.h"

namespace vistrel {

class VisionTestAboutViewController;

// Decides what close and Start on a test's description screen do; held weakly by the screen.
class VisionTestAboutViewControllerDelegate {
public:
    virtual ~VisionTestAboutViewControllerDelegate() = default;
    virtual void visionTestAboutDidCancel(VisionTestAboutViewController& screen) = 0;
    virtual void visionTestAbout(VisionTestAboutViewController& screen, VisionTest test) = 0;
};

}  // namespace vistrel
