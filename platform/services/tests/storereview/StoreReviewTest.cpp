#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "SdkEventLines.h"
#include "foundation/ScopedReplacement.h"
#include "services/storereview/LoggingStoreReview.h"
#include "services/storereview/StoreReview.h"
#include "testsupport/CountingStoreReview.h"
#include "testsupport/TemporaryFolder.h"

namespace services {
namespace {

// Owns the temporary folder whose event log lines() parses.
class StoreReviewTest : public ::testing::Test {
protected:
    std::vector<nlohmann::json> lines() const { return jsonLines(folder_ / "sdk-events.jsonl"); }

    testsupport::TemporaryFolder folder_;
};

TEST_F(StoreReviewTest, EveryRequestIsRecordedAndShowsNothing) {
    LoggingStoreReview review(std::make_shared<SdkEventLog>(folder_ / "sdk-events.jsonl"));
    review.requestReview();
    review.requestReview();

    // The count matches the calls, so repeated requests are neither merged nor dropped.
    EXPECT_EQ(review.requestCount(), 2u);
    auto recorded = lines();
    ASSERT_EQ(recorded.size(), 2u);
    for (const auto& line : recorded) {
        EXPECT_EQ(line["service"], "StoreKit");
        EXPECT_EQ(line["operation"], "requestReview");
        // A review request carries no arguments, so each logged line has an empty arguments
        // object.
        EXPECT_TRUE(line["arguments"].empty());
    }
}

TEST_F(StoreReviewTest, APromptInTheSlotTakesTheRequestsUntilItIsRemoved) {
    auto counting = std::make_shared<testsupport::CountingStoreReview>();
    {
        foundation::ScopedReplacement replacement(StoreReview::slot(), counting);
        StoreReview::current()->requestReview();
        EXPECT_EQ(counting->requests, 1);
        EXPECT_EQ(StoreReview::current(), counting);
    }
    EXPECT_NE(StoreReview::slot().current(), counting);
}

}  // namespace
}  // namespace services
