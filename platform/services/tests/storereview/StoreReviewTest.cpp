#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "services/storereview/LoggingStoreReview.h"
#include "services/storereview/StoreReview.h"

namespace services {
namespace {

namespace fs = std::filesystem;

class CountingStoreReview final : public StoreReview {
public:
    void requestReview() override { ++count; }
    int count = 0;
};

class StoreReviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("vistrel-store-review-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::vector<nlohmann::json> lines() const {
        std::ifstream in(folder_ / "sdk-events.jsonl");
        std::vector<nlohmann::json> parsed;
        for (std::string line; std::getline(in, line);) parsed.push_back(nlohmann::json::parse(line));
        return parsed;
    }

    fs::path folder_;
};

TEST_F(StoreReviewTest, EveryRequestIsRecordedAndShowsNothing) {
    LoggingStoreReview review(std::make_shared<SdkEventLog>(folder_ / "sdk-events.jsonl"));
    review.requestReview();
    review.requestReview();

    EXPECT_EQ(review.requestCount(), 2u);
    auto recorded = lines();
    ASSERT_EQ(recorded.size(), 2u);
    for (const auto& line : recorded) {
        EXPECT_EQ(line["service"], "StoreKit");
        EXPECT_EQ(line["operation"], "requestReview");
        EXPECT_TRUE(line["arguments"].empty());
    }
}

TEST_F(StoreReviewTest, AnInstalledPromptTakesTheRequestsUntilItIsRemoved) {
    auto counting = std::make_shared<CountingStoreReview>();
    auto previous = StoreReview::install(counting);
    StoreReview::current()->requestReview();
    EXPECT_EQ(counting->count, 1);
    EXPECT_EQ(StoreReview::install(previous), counting);
}

}  // namespace
}  // namespace services
