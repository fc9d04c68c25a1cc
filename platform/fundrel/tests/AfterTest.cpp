/*
 * Checks after() against a main queue that the test drives by hand. Nothing runs when a block is
 * scheduled. Blocks fire in time order, blocks with equal delays keep their scheduling order, and
 * each block runs only once.
 */
#include "fundrel/After.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/ManualMainQueue.h"

namespace fundrel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(AfterTest, RunsOnceOnTheMainQueueAfterTheDelayInOrderOfScheduling) {
    testsupport::ManualMainQueue main;
    std::vector<std::string> log;
    after(0.5, [&] { log.push_back("a"); });
    after(0.5, [&] { log.push_back("b"); });
    after(0.25, [&] { log.push_back("c"); });
    after(0, [&] { log.push_back("d"); });
    EXPECT_THAT(log, IsEmpty());
    // At 0.4 s only the blocks due at 0 and 0.25 s have come due; another 0.1 s reaches the two
    // 0.5 s blocks.
    main.queue->advance(*main.clock, 0.4);
    EXPECT_THAT(log, ElementsAre("d", "c"));
    main.queue->advance(*main.clock, 0.1);
    EXPECT_THAT(log, ElementsAre("d", "c", "a", "b"));
    main.queue->advance(*main.clock, 10);
    EXPECT_EQ(log.size(), 4u);
}

}  // namespace
}  // namespace fundrel
