/*
 * Tests receiveOn, which moves every delivery from a publisher onto a scheduler. HeldScheduler
 * queues each block instead of running it, so a test can first check that nothing arrived inline,
 * then call runAll and check what arrived and in which order. A Recorder or a plain sink collects
 * the values. The cases cover a Published current value, completion after values, and cancelling
 * before or during the queued deliveries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "Recorder.h"
#include "reactive/PassthroughSubject.h"
#include "reactive/Published.h"
#include "reactive/Scheduler.h"

namespace reactive {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testsupport::Recorder;

// Holds scheduled blocks until the test runs them.
class HeldScheduler final : public Scheduler {
public:
    void schedule(std::function<void()> block) override { blocks.push_back(std::move(block)); }
    // The delay is ignored and now() stays at zero, so timed blocks join the same queue as untimed
    // ones.
    void scheduleAfter(double, std::function<void()> block) override { schedule(std::move(block)); }
    double now() const override { return 0; }

    void runAll() {
        while (!blocks.empty()) {
            // Running blocks may schedule more; those land in the emptied vector and the loop runs
            // them in the next pass, stopping once a pass adds nothing. The clear() is needed
            // because a moved-from vector is not guaranteed to be empty.
            auto batch = std::move(blocks);
            blocks.clear();
            for (auto& block : batch) block();
        }
    }

    std::vector<std::function<void()>> blocks;
};

class ReceiveOnTest : public ::testing::Test {
protected:
    std::shared_ptr<HeldScheduler> scheduler = std::make_shared<HeldScheduler>();
};

TEST_F(ReceiveOnTest, NothingArrivesInlineEvenTheCurrentValue) {
    Published<int> property(1);
    Recorder<int> recorder(property.publisher().receiveOn(scheduler));
    property = 2;
    EXPECT_THAT(*recorder.values, IsEmpty());
    scheduler->runAll();
    // The 1 is the Published's current value, handed over at subscribe time but held in the queue
    // like the later 2.
    EXPECT_THAT(*recorder.values, ElementsAre(1, 2));
}

TEST_F(ReceiveOnTest, DeliversValuesThenCompletionInOrder) {
    PassthroughSubject<int> subject;
    Recorder<int> recorder(subject.publisher().receiveOn(scheduler));
    subject.send(1);
    subject.send(2);
    subject.sendCompletion();
    EXPECT_EQ(*recorder.completions, 0);
    scheduler->runAll();
    EXPECT_THAT(*recorder.values, ElementsAre(1, 2));
    EXPECT_EQ(*recorder.completions, 1);
}

TEST_F(ReceiveOnTest, NothingArrivesAfterCancelEvenIfAlreadyScheduled) {
    PassthroughSubject<int> subject;
    Recorder<int> recorder(subject.publisher().receiveOn(scheduler));
    subject.send(1);
    subject.sendCompletion();
    // Both deliveries are already queued at this point; running them after the cancel must still
    // reach nothing.
    recorder.cancellable.cancel();
    scheduler->runAll();
    EXPECT_THAT(*recorder.values, IsEmpty());
    EXPECT_EQ(*recorder.completions, 0);
}

TEST_F(ReceiveOnTest, CancelStopsTheUpstreamSubscription) {
    PassthroughSubject<int> subject;
    Recorder<int> recorder(subject.publisher().receiveOn(scheduler));
    recorder.cancellable.cancel();
    subject.send(1);
    // An empty queue shows that the upstream subscription itself ended, rather than queued blocks
    // being dropped later.
    EXPECT_TRUE(scheduler->blocks.empty());
}

TEST_F(ReceiveOnTest, CancellingFromAnEarlierDeliveryDropsTheRest) {
    PassthroughSubject<int> subject;
    std::vector<int> seen;
    AnyCancellable subscription;
    subscription = subject.publisher().receiveOn(scheduler).sink([&](int v) {
        seen.push_back(v);
        // The block for 2 is queued before this runs for 1, so this cancel must stop an already
        // scheduled delivery.
        subscription.cancel();
    });
    subject.send(1);
    subject.send(2);
    scheduler->runAll();
    EXPECT_THAT(seen, ElementsAre(1));
}

}  // namespace
}  // namespace reactive
