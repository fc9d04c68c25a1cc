/*
 * Checks how Environment::isTests reads VISTREL_UNDER_TESTS, and that an override in isTestsSlot
 * takes precedence. ScopedEnvironment puts the variable back afterwards.
 */
#include "fundrel/Environment.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/ScopedReplacement.h"
#include "testsupport/ScopedEnvironment.h"

namespace fundrel {
namespace {

TEST(EnvironmentTest, FollowsTheTestRunnerFlag) {
    testsupport::ScopedEnvironment environment;
    // Any non-empty value other than "0" counts, so "yes" is true and the empty string is false.
    const std::pair<const char*, bool> cases[] = {{"1", true}, {"yes", true}, {"0", false}, {"", false}};
    for (const auto& [value, expected] : cases) {
        environment.set("VISTREL_UNDER_TESTS", value);
        EXPECT_EQ(Environment::isTests(), expected) << "'" << value << "'";
    }
    environment.set("VISTREL_UNDER_TESTS", std::nullopt);
    EXPECT_FALSE(Environment::isTests());
}

TEST(EnvironmentTest, TestsMayOverrideTheFlag) {
    testsupport::ScopedEnvironment environment("VISTREL_UNDER_TESTS", std::nullopt);
    foundation::ScopedReplacement isTests(Environment::isTestsSlot(), true);
    EXPECT_TRUE(Environment::isTests());
    environment.set("VISTREL_UNDER_TESTS", "1");
    // An override of false beats a set variable; replacing it with nullopt hands the answer back
    // to the variable, which is now "1".
    isTests.replace(false);
    EXPECT_FALSE(Environment::isTests());
    isTests.replace(std::nullopt);
    EXPECT_TRUE(Environment::isTests());
}

}  // namespace
}  // namespace fundrel
