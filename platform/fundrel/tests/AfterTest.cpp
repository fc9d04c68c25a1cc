#include "fundrel/After.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/MainQueue.h"
#include "foundation/ManualClock.h"

namespace fundrel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AfterTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = foundation::MainQueue::main();
        foundation::MainQueue::setMain(queue);
    }
    void TearDown() override { foundation::MainQueue::setMain(previous_); }

    std::shared_ptr<foundation::ManualClock> clock = std::make_shared<foundation::ManualClock>();
    std::shared_ptr<foundation::MainQueue> queue = std::make_shared<foundation::MainQueue>(clock);

private:
    std::shared_ptr<foundation::MainQueue> previous_;
};

TEST_F(AfterTest, RunsOnceOnTheMainQueueAfterTheDelayInOrderOfScheduling) {
    std::vector<std::string> log;
    after(0.5, [&] { log.push_back("a"); });
    after(0.5, [&] { log.push_back("b"); });
    after(0.25, [&] { log.push_back("c"); });
    after(0, [&] { log.push_back("d"); });
    EXPECT_THAT(log, IsEmpty());
    queue->advance(*clock, 0.4);
    EXPECT_THAT(log, ElementsAre("d", "c"));
    queue->advance(*clock, 0.1);
    EXPECT_THAT(log, ElementsAre("d", "c", "a", "b"));
    queue->advance(*clock, 10);
    EXPECT_EQ(log.size(), 4u);
}

}  // namespace
}  // namespace fundrel
