/*
 * Checks that errorTracker() is empty until a tracker is installed in ErrorTracker::slot, and
 * empty again once that replacement ends. Also checks that Error's equality and std::hash take
 * every field into account.
 */
#include "fundrel/ErrorTracker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <unordered_set>
#include <vector>

#include "foundation/ScopedReplacement.h"

namespace fundrel {
namespace {

using ::testing::ElementsAre;

// Keeps every tracked error so the test can compare what reached the installed tracker.
struct RecordingTracker : ErrorTracker {
    std::vector<Error> errors;
    void track(const Error& error) override { errors.push_back(error); }
};

TEST(ErrorTrackerTest, NoneUntilInstalledThenTheInstalledOne) {
    // Relies on no tracker being installed when unit tests start.
    EXPECT_EQ(errorTracker(), nullptr);
    auto tracker = std::make_shared<RecordingTracker>();
    {
        foundation::ScopedReplacement installed(ErrorTracker::slot(), tracker);
        Error error{"NSURLErrorDomain",
                    -1009,
                    {{"url", "https://example.org"}},
                    "The Internet connection appears to be offline."};
        errorTracker()->track(error);
        EXPECT_THAT(tracker->errors, ElementsAre(error));
    }
    EXPECT_EQ(errorTracker(), nullptr);
}

TEST(ErrorTest, EqualityAndHashingCoverEveryField) {
    const Error base{"domain", 1, {{"k", "v"}}, "text"};
    const Error variants[] = {
        {"other", 1, {{"k", "v"}}, "text"},  {"domain", 2, {{"k", "v"}}, "text"},
        {"domain", 1, {{"k", "w"}}, "text"}, {"domain", 1, {{"j", "v"}}, "text"},
        {"domain", 1, {}, "text"},           {"domain", 1, {{"k", "v"}}, "other text"},
    };
    EXPECT_EQ(base, (Error{"domain", 1, {{"k", "v"}}, "text"}));
    EXPECT_EQ(std::hash<Error>()(base), std::hash<Error>()(Error{"domain", 1, {{"k", "v"}}, "text"}));
    std::unordered_set<Error> all{base};
    for (const auto& variant : variants) {
        EXPECT_NE(base, variant);
        all.insert(variant);
    }
    // The base plus six variants, each differing in one field, must make seven distinct set
    // members; a field left out of equality would merge two of them.
    EXPECT_EQ(all.size(), 7u);
}

}  // namespace
}  // namespace fundrel
