/*
 * Tests the clock service and the live clock on a manual clock, advancing a main queue by hand.
 * The service emits its creation date and then one date each whole second while it is alive, and
 * live now reads whatever clock the installed main queue uses.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ClockService.h"
#include "foundation/MainQueue.h"
#include "foundation/ManualClock.h"
#include "foundation/ScopedReplacement.h"
#include "world/Clock.h"

namespace vistrel {
namespace {

TEST(ClockService, GivesItsCreationDateThenOneDatePerSecond) {
    auto clock = std::make_shared<foundation::ManualClock>(1000);
    auto queue = std::make_shared<foundation::MainQueue>(clock);
    auto service = ClockService::make(queue);

    std::vector<double> dates;
    auto subscription = service->tick.publisher().sink([&](const double& date) { dates.push_back(date); });
    // Advancing 3.5 seconds from 1000 passes three whole seconds, so there are four dates: 1000 at
    // creation, then 1001, 1002 and 1003.
    queue->advance(*clock, 3.5);

    EXPECT_EQ(dates, (std::vector<double>{1000, 1001, 1002, 1003}));
}

TEST(ClockService, StopsTickingWhenReleased) {
    auto clock = std::make_shared<foundation::ManualClock>(1000);
    auto queue = std::make_shared<foundation::MainQueue>(clock);
    std::vector<double> dates;
    reactive::AnyCancellable subscription;
    {
        auto service = ClockService::make(queue);
        subscription = service->tick.publisher().sink([&](const double& date) { dates.push_back(date); });
        queue->advance(*clock, 1);
    }
    // The service is gone by now, so these five seconds add no dates even though the subscription
    // is still held.
    queue->advance(*clock, 5);
    EXPECT_EQ(dates, (std::vector<double>{1000, 1001}));
}

TEST(Clock, LiveNowReadsTheMainQueuesClock) {
    auto clock = std::make_shared<foundation::ManualClock>(1234);
    foundation::ScopedReplacement queue(foundation::MainQueue::slot(),
                                        std::make_shared<foundation::MainQueue>(clock));
    EXPECT_EQ(Clock::live().now(), 1234);
    // now reads the clock at each call, so the 2 seconds show at once: 1234 becomes 1236.
    clock->advance(2);
    EXPECT_EQ(Clock::live().now(), 1236);
}

}  // namespace
}  // namespace vistrel
