#pragma once

#include "core/VisionTest.h"

namespace vistrel {

class VisionTestListViewController;

// Learns which test the user chose on the test list; held weakly by the list.
class VisionTestListViewControllerDelegate {
public:
    virtual ~VisionTestListViewControllerDelegate() = default;
    virtual void visionTestList(VisionTestListViewController& list, VisionTest test) = 0;
};

}  // namespace vistrel
