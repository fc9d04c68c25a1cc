/*
 * Tests the assertion plumbing. Each fixture test installs a recording handler through a
 * ScopedReplacement, which puts back the slot's previous content when it ends. The tests cover
 * where a failure lands, how assertError turns exceptions into details, nested replacements, and
 * an empty slot falling back to the default handler.
 */
#include "fundrel/Assertions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "foundation/ScopedReplacement.h"

namespace fundrel {
namespace {

class AssertionsTest : public ::testing::Test {
protected:
    std::vector<AssertionFailure> failures;

private:
    foundation::ScopedReplacement<AssertionHandler> handler_{
        assertionHandlerSlot(), [this](const AssertionFailure& failure) { failures.push_back(failure); }};
};

TEST_F(AssertionsTest, FailureReachesTheInstalledHandlerWithWhereItHappened) {
    // The call on the next line passes no file or line, so the recorded line must be that of the
    // call itself.
    int line = __LINE__ + 1;
    assertionWrapperFailure("columns must be > 0", "0");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].message, "columns must be > 0");
    EXPECT_EQ(failures[0].detail, "0");
    EXPECT_THAT(failures[0].file, ::testing::EndsWith("AssertionsTest.cpp"));
    EXPECT_EQ(failures[0].line, line);
}

TEST_F(AssertionsTest, AssertErrorReportsAThrownErrorAndGoesOn) {
    assertError([] {});
    EXPECT_TRUE(failures.empty());
    assertError([] { throw std::runtime_error("disk full"); });
    assertError([] { throw 42; });
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].detail, "disk full");
    EXPECT_EQ(failures[1].detail, "unknown");
}

TEST_F(AssertionsTest, AHandlerInTheSlotTakesTheFailuresUntilItsScopeEnds) {
    int counted = 0;
    {
        foundation::ScopedReplacement mine(assertionHandlerSlot(),
                                           [&](const AssertionFailure&) { ++counted; });
        assertionWrapperFailure("one");
        // Calling the slot's current handler directly also reaches the inner replacement, which is
        // why counted ends at 2.
        assertionHandlerSlot().current()(AssertionFailure{"direct", "", "", 0});
    }
    assertionWrapperFailure("two");
    EXPECT_EQ(counted, 2);
    // Only the failure raised after the inner scope ended reaches the fixture's recording handler.
    EXPECT_EQ(failures.size(), 1u);
}

TEST(AssertionsDefaultTest, AnEmptySlotReportsThroughTheDefaultHandlerAndGoesOn) {
    // An empty handler in the slot makes defaultHandler run; the test passes simply by continuing.
    foundation::ScopedReplacement none(assertionHandlerSlot(), nullptr);
    assertionWrapperFailure("columns must be > 0", "0");
    assertError([] { throw 42; });
    SUCCEED() << "the caller carries on";
}

}  // namespace
}  // namespace fundrel
