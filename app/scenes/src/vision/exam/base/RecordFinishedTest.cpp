/*
 * Adds the test to the stored set of finished tests and logs a "Test Finished" analytics event
 * naming the test and its loss.
 */
#include "scenes/vision/exam/base/RecordFinishedTest.h"

#include <map>
#include <string>

#include "analytics/AnalyticsEvent.h"

namespace vistrel {

void recordFinishedTest(AppWorld& world, VisionTest test, VisionLoss loss) {
    // The set is copied, changed and written back whole. Inserting a test that is already there
    // leaves it unchanged.
    auto finished = world.settings->finishedTests.value();
    finished.insert(test);
    world.settings->finishedTests = std::move(finished);

    world.analytics->log(analytics::AnalyticsEvent::plain(
        "Test Finished", {{"Test", std::string(rawValue(test))}, {"Loss", std::string(rawValue(loss))}},
        false));
}

}  // namespace vistrel
