#pragma once

#include "scenes/vision/exam/instruction/VisionTestInstructionPageView.h"

namespace vistrel {

// The page that asks to keep the phone at the test distance, with its picture.
class VisionTestInstructionDistancePageView : public VisionTestInstructionPageView {
public:
    using VisionTestInstructionPageView::VisionTestInstructionPageView;

protected:
    void setup() override;
};

}  // namespace vistrel
