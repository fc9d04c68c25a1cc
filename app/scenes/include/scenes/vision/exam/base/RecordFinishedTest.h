#pragma once

#include "core/VisionLoss.h"
#include "core/VisionTest.h"
#include "world/AppWorld.h"

namespace vistrel {

// Marks `test` as finished in the world's settings (stored and published once; a test already
// finished stays in the set once) and sends "Test Finished" with the test and its overall loss.
void recordFinishedTest(AppWorld& world, VisionTest test, VisionLoss loss);

}  // namespace vistrel
