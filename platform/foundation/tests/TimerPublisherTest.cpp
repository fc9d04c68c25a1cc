/*
 * Checks reactive::timerPublisher on a MainQueue driven by a ManualClock. Each subscription ticks
 * on its own grid, one interval apart starting from the moment it subscribes, and passes the clock
 * time. A late tick fires once at the late time, without shifting later grid points or replaying
 * missed ones. record stores each tick as seconds past ManualClock::kDefaultStart.
 */
#include "reactive/TimerPublisher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/MainQueue.h"
#include "foundation/ManualClock.h"

namespace foundation {
namespace {

using ::testing::DoubleNear;
using ::testing::IsEmpty;
using ::testing::Pointwise;

// Times near the manual clock's start date carry about a quarter of a microsecond of rounding.
constexpr double kTimeTolerance = 1e-6;

class TimerPublisherTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<MainQueue> queue = std::make_shared<MainQueue>(clock);
    std::vector<double> ticks;

    reactive::AnyCancellable record(double interval) {
        // The sink captures this, so the returned subscription must not outlive the fixture.
        return reactive::timerPublisher(interval, queue).sink([this](double time) {
            ticks.push_back(time - ManualClock::kDefaultStart);
        });
    }
};

TEST_F(TimerPublisherTest, TicksEveryIntervalFromSubscriptionWithTheClockTime) {
    auto subscription = record(1);
    EXPECT_THAT(ticks, IsEmpty());
    // Ticks fall at 1, 2 and 3. None fires at subscription itself, and the next, at 4, lies past
    // 3.5.
    queue->advance(*clock, 3.5);
    EXPECT_THAT(ticks, Pointwise(DoubleNear(kTimeTolerance), {1.0, 2.0, 3.0}));
}

TEST_F(TimerPublisherTest, StopsWhenTheSubscriptionEnds) {
    auto subscription = record(0.5);
    queue->advance(*clock, 1);
    subscription.cancel();
    queue->advance(*clock, 5);
    // Cancelling at 1 stops all later ticks, even through five more seconds.
    EXPECT_THAT(ticks, Pointwise(DoubleNear(kTimeTolerance), {0.5, 1.0}));
}

TEST_F(TimerPublisherTest, EachSubscriptionStartsItsOwnGrid) {
    auto first = record(1);
    queue->advance(*clock, 0.5);
    auto second = record(1);
    // The window ends at 1.75. The first timer ticks at 1.0 and the second, subscribed at 0.5, at
    // 1.5; the first timer's next tick, at 2.0, falls outside.
    queue->advance(*clock, 1.25);
    EXPECT_THAT(ticks, Pointwise(DoubleNear(kTimeTolerance), {1.0, 1.5}));
}

TEST_F(TimerPublisherTest, LateTicksDoNotShiftTheGrid) {
    auto subscription = record(1);
    clock->advance(1.4);  // the run loop was busy past the first deadline
    queue->runDue();
    queue->advance(*clock, 0.6);
    // The late tick carries 1.4, the time it actually ran, and the next tick stays at 2.0 rather
    // than moving to 2.4.
    EXPECT_THAT(ticks, Pointwise(DoubleNear(kTimeTolerance), {1.4, 2.0}));
}

TEST_F(TimerPublisherTest, ALongStallFiresOnceNotOncePerMissedTick) {
    auto subscription = record(1);
    clock->advance(3.5);
    queue->runDue();
    queue->advance(*clock, 1);
    // Missed points 1, 2 and 3 give one tick at 3.5, and the grid resumes at 4.0.
    EXPECT_THAT(ticks, Pointwise(DoubleNear(kTimeTolerance), {3.5, 4.0}));
}

TEST_F(TimerPublisherTest, ZeroIntervalStillLetsTheQueueReturn) {
    auto subscription = record(0);
    queue->advance(*clock, 0.001);
    // With a zero interval, advance still returns, and one millisecond yields only 9 or 10 ticks,
    // not endless firing at one instant.
    EXPECT_GE(ticks.size(), 9u);
    EXPECT_LE(ticks.size(), 10u);
}

}  // namespace
}  // namespace foundation
