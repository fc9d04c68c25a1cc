/*
 * Tests MainQueue driven by a ManualClock. Blocks added through async, after, schedule or the
 * reactive Scheduler interface run only when the test calls runDue, flush or advance. The fixture
 * shares one clock between the queue and the test, so elapsed() measures how far advance has moved
 * the clock. The rules checked: blocks run in deadline order, with ties in submission order. A
 * block added while the queue runs may run in the same call if it is due within that call's
 * window. Blocks run on whichever thread drives the queue. The file also covers the process-wide
 * main slot and concurrent ManualClock steps.
 */
#include "foundation/MainQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "foundation/ManualClock.h"
#include "foundation/ScopedReplacement.h"

namespace foundation {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pointwise;

// Times near the manual clock's start date carry about a quarter of a microsecond of rounding.
constexpr double kTimeTolerance = 1e-6;

class MainQueueTest : public ::testing::Test {
protected:
    // Declared before queue because members are initialised in declaration order, and queue's
    // initialiser reads clock.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<MainQueue> queue = std::make_shared<MainQueue>(clock);
    std::vector<std::string> log;

    // The returned block captures this, so it must run before the fixture is destroyed.
    std::function<void()> note(std::string name) {
        return [this, name = std::move(name)] { log.push_back(name); };
    }
    double elapsed() const { return clock->now() - ManualClock::kDefaultStart; }
};

// Even a zero or negative delay only queues the block. runDue then runs all four and returns that
// count.
TEST_F(MainQueueTest, ZeroOrNegativeDelayNeverRunsInline) {
    queue->async(note("async"));
    queue->after(0, note("zero"));
    queue->after(-3, note("negative"));
    queue->schedule(note("schedule"));
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(queue->runDue(), 4u);
    EXPECT_THAT(log, ElementsAre("async", "zero", "negative", "schedule"));
}

TEST_F(MainQueueTest, EqualDelaysKeepTheirOrder) {
    queue->after(1, note("a"));
    queue->after(0.5, note("b"));
    queue->after(1, note("c"));
    queue->async(note("d"));
    queue->after(1, note("e"));
    queue->after(0.5, note("f"));
    queue->advance(*clock, 1);
    // Tracing the calls: d has no delay, so it runs first. b and f at 0.5 follow in the order they
    // were added, then a, c and e at 1, also in submission order.
    EXPECT_THAT(log, ElementsAre("d", "b", "f", "a", "c", "e"));
}

TEST_F(MainQueueTest, AdvanceRunsEachBlockAtItsOwnDeadline) {
    std::vector<double> times;
    // The four delays are added out of order and run sorted, each seeing the clock at its own
    // deadline rather than at the end of the step. The block at 2 is still pending afterwards, so
    // the queue is not empty.
    for (double delay : {0.3, 0.1, 0.2, 0.2}) queue->after(delay, [&] { times.push_back(elapsed()); });
    queue->after(2, [&] { times.push_back(-1); });
    queue->advance(*clock, 1);
    EXPECT_THAT(times, Pointwise(DoubleNear(kTimeTolerance), {0.1, 0.2, 0.2, 0.3}));
    EXPECT_NEAR(elapsed(), 1, kTimeTolerance);
    EXPECT_FALSE(queue->empty());
}

TEST_F(MainQueueTest, BlocksScheduledWhileAdvancingRunInsideTheSameWindow) {
    std::vector<double> times;
    // Running at 0.25, this block adds one due at 0.5, inside the first one-second window, and one
    // due at 1.25, which waits for the second advance.
    queue->after(0.25, [&] {
        times.push_back(elapsed());
        queue->after(0.25, [&] { times.push_back(elapsed()); });
        queue->after(1, [&] { times.push_back(elapsed()); });
    });
    queue->advance(*clock, 1);
    EXPECT_THAT(times, Pointwise(DoubleNear(kTimeTolerance), {0.25, 0.5}));
    queue->advance(*clock, 0.25);
    EXPECT_THAT(times, Pointwise(DoubleNear(kTimeTolerance), {0.25, 0.5, 1.25}));
}

TEST_F(MainQueueTest, BlockDueExactlyAtTheEndOfTheStepRuns) {
    // A deadline equal to the end of the step counts as inside the window.
    queue->after(1, note("edge"));
    queue->advance(*clock, 1);
    EXPECT_THAT(log, ElementsAre("edge"));
}

TEST_F(MainQueueTest, RunDueRunsFollowUpsScheduledForNowButNotLaterOnes) {
    queue->async([&] {
        log.push_back("first");
        queue->async(note("follow-up"));
        queue->after(0.1, note("later"));
    });
    // The count includes the follow-up added for now during this call. The block for now + 0.1
    // stays queued, and nextDeadline reports it.
    EXPECT_EQ(queue->runDue(), 2u);
    EXPECT_THAT(log, ElementsAre("first", "follow-up"));
    ASSERT_TRUE(queue->nextDeadline().has_value());
    EXPECT_NEAR(*queue->nextDeadline() - clock->now(), 0.1, kTimeTolerance);
}

TEST_F(MainQueueTest, FlushRunsOnlyWhatIsDueNow) {
    queue->async(note("now"));
    queue->after(0.01, note("later"));
    queue->flush(*clock);
    EXPECT_THAT(log, ElementsAre("now"));
    // flush never moves the clock; it only runs what is already due.
    EXPECT_DOUBLE_EQ(elapsed(), 0);
}

TEST_F(MainQueueTest, BlocksFromOtherThreadsRunOnTheDrivingThread) {
    std::vector<std::thread::id> ranOn;
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        // Four producers add 25 blocks each, 100 in all. The blocks push to ranOn without a lock
        // because they all run later, on the thread that calls runDue.
        threads.emplace_back([&] {
            for (int j = 0; j < 25; ++j) queue->async([&] { ranOn.push_back(std::this_thread::get_id()); });
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(queue->runDue(), 100u);
    ASSERT_EQ(ranOn.size(), 100u);
    for (auto id : ranOn) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_TRUE(queue->isCurrentThread());
}

TEST_F(MainQueueTest, TheThreadThatMadeTheQueueIsTheMainThreadFromTheStart) {
    bool otherIsMain = true;
    std::thread([&] { otherIsMain = queue->isCurrentThread(); }).join();
    EXPECT_FALSE(otherIsMain) << "before the queue has run";
    // The thread that built the queue counts as its own from construction, before anything has
    // run.
    EXPECT_TRUE(queue->isCurrentThread());

    // Running the queue elsewhere does not make that thread the main one.
    std::thread([&] {
        queue->runDue();
        otherIsMain = queue->isCurrentThread();
    }).join();
    EXPECT_FALSE(otherIsMain);
    EXPECT_TRUE(queue->isCurrentThread());
}

TEST_F(MainQueueTest, SchedulerInterfaceReadsTheQueueClock) {
    // Through the Scheduler interface, now and delays read the queue's clock. 1.5 seconds leaves
    // the block two-second block pending, and 0.5 more reaches its deadline exactly.
    std::shared_ptr<reactive::Scheduler> scheduler = queue;
    EXPECT_DOUBLE_EQ(scheduler->now(), clock->now());
    scheduler->scheduleAfter(2, note("later"));
    queue->advance(*clock, 1.5);
    EXPECT_THAT(log, IsEmpty());
    queue->advance(*clock, 0.5);
    EXPECT_THAT(log, ElementsAre("later"));
}

TEST(ManualClockTest, StepsFromSeveralThreadsAllCount) {
    ManualClock clock(0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 10000; ++i) clock.advance(1);
        });
    }
    for (auto& thread : threads) thread.join();
    // 4 threads of 10000 one-unit steps from 0 make 40000; any lost update would leave the total
    // lower.
    EXPECT_EQ(clock.now(), 40000);
}

TEST(MainQueueMainTest, TheSlotReplacesTheProcessQueue) {
    auto previous = MainQueue::main();
    {
        auto mine = std::make_shared<MainQueue>(std::make_shared<ManualClock>());
        ScopedReplacement replacement(MainQueue::slot(), mine);
        EXPECT_EQ(MainQueue::main(), mine);
    }
    // Leaving the replacement's scope brings back the queue that main() returned before.
    EXPECT_EQ(MainQueue::main(), previous);
}

}  // namespace
}  // namespace foundation
