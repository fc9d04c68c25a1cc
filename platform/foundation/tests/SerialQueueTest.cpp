/*
 * Checks SerialQueue, which runs blocks one at a time on a single worker thread. async runs in
 * submission order, sync returns after its block has run on the worker, and scheduleAfter waits
 * for a deadline on the queue's clock. Destruction runs blocks already due and drops delayed ones.
 */
#include "foundation/SerialQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "foundation/ManualClock.h"

namespace foundation {
namespace {

using ::testing::ElementsAre;

TEST(SerialQueueTest, RunsBlocksInOrderOnOneWorkerThread) {
    SerialQueue queue("test.serial");
    std::vector<int> order;
    std::set<std::thread::id> threads;
    for (int i = 0; i < 200; ++i) {
        queue.async([&, i] {
            order.push_back(i);
            threads.insert(std::this_thread::get_id());
        });
    }
    // The empty sync returns only after the 200 blocks before it have run, so order and threads
    // can be read here without a lock.
    queue.sync([] {});
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(order[i], i);
    ASSERT_EQ(threads.size(), 1u);
    // All blocks ran on one thread, and that thread is not the test's.
    EXPECT_NE(*threads.begin(), std::this_thread::get_id());
}

TEST(SerialQueueTest, SyncRunsOnTheWorker) {
    SerialQueue queue("test.sync");
    bool onWorker = false;
    queue.sync([&] { onWorker = queue.isCurrentThread(); });
    EXPECT_TRUE(onWorker);
    EXPECT_FALSE(queue.isCurrentThread());
    EXPECT_EQ(queue.label(), "test.sync");
}

TEST(SerialQueueTest, DelayedBlockWaitsForItsDeadlineOnTheClock) {
    auto clock = std::make_shared<ManualClock>();
    SerialQueue queue("test.delayed", clock);
    std::promise<double> ranAt;
    std::vector<int> order;
    queue.scheduleAfter(1, [&] {
        order.push_back(2);
        ranAt.set_value(clock->now());
    });
    queue.async([&] { order.push_back(1); });
    // The delayed block was added first but has not run. Only the async block ran before the sync
    // returned.
    queue.sync([] {});
    EXPECT_THAT(order, ElementsAre(1));

    clock->advance(1);
    auto future = ranAt.get_future();
    // Advancing the manual clock must wake the worker. The 30-second bound makes a missed wake-up
    // fail the test instead of hanging it.
    ASSERT_EQ(future.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_DOUBLE_EQ(future.get(), ManualClock::kDefaultStart + 1);
    queue.sync([] {});
    EXPECT_THAT(order, ElementsAre(1, 2));
}

TEST(SerialQueueTest, DestructionRunsWhatIsDueAndDropsWhatIsDelayed) {
    auto clock = std::make_shared<ManualClock>();
    std::vector<int> ran;
    {
        SerialQueue queue("test.teardown", clock);
        queue.scheduleAfter(5, [&] { ran.push_back(-1); });
        for (int i = 0; i < 50; ++i) queue.async([&, i] { ran.push_back(i); });
    }
    // All 50 due blocks ran in order before destruction finished. The block due in 5 never ran,
    // because the clock never moved.
    ASSERT_EQ(ran.size(), 50u);
    EXPECT_EQ(ran.front(), 0);
    EXPECT_EQ(ran.back(), 49);
}

}  // namespace
}  // namespace foundation
