/*
 * Checks ManualQueue, which holds every scheduled block until drain runs them on the calling
 * thread. Delays given to scheduleAfter do not hold a block back. now reads the clock given to the
 * queue, or 0 without one.
 */
#include "foundation/ManualQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "foundation/ManualClock.h"

namespace foundation {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(ManualQueueTest, HoldsBlocksUntilDrainedThenRunsThemInOrder) {
    ManualQueue queue;
    std::vector<std::string> log;
    queue.schedule([&] { log.push_back("a"); });
    queue.scheduleAfter(10, [&] { log.push_back("b"); });
    queue.schedule([&] {
        log.push_back("c");
        queue.schedule([&] { log.push_back("d"); });
    });
    EXPECT_THAT(log, IsEmpty());
    // c has not run yet, so only the three blocks added directly are pending.
    EXPECT_EQ(queue.pending(), 3u);
    // drain returns 4 because d, added by c during the drain, runs in the same call. b runs
    // between a and c despite its delay of 10.
    EXPECT_EQ(queue.drain(), 4u);
    EXPECT_THAT(log, ElementsAre("a", "b", "c", "d"));
    EXPECT_EQ(queue.pending(), 0u);
}

TEST(ManualQueueTest, AcceptsBlocksFromOtherThreads) {
    ManualQueue queue;
    int ran = 0;
    std::thread producer([&] {
        for (int i = 0; i < 10; ++i) queue.schedule([&] { ++ran; });
    });
    producer.join();
    EXPECT_EQ(queue.drain(), 10u);
    EXPECT_EQ(ran, 10);
}

TEST(ManualQueueTest, NowReadsTheGivenClock) {
    auto clock = std::make_shared<ManualClock>(42);
    EXPECT_DOUBLE_EQ(ManualQueue(clock).now(), 42);
    // With no clock, now reads 0.
    EXPECT_DOUBLE_EQ(ManualQueue().now(), 0);
}

}  // namespace
}  // namespace foundation
