#include "scenes/vision/exam/base/RecordFinishedTest.h"

#include <map>
#include <string>

#include "analytics/AnalyticsEvent.h"
#include "world/AppWorld.h"

namespace vistrel {

void recordFinishedTest(VisionTest test, VisionLoss loss) {
    auto world = AppWorld::shared();
    auto finished = world->settings->finishedTests.value();
    finished.insert(test);
    world->settings->finishedTests = std::move(finished);

    world->analytics->log(analytics::AnalyticsEvent::plain(
        "Test Finished", {{"Test", std::string(rawValue(test))}, {"Loss", std::string(rawValue(loss))}},
        false));
}

}  // namespace vistrel
