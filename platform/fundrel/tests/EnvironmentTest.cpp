#include "fundrel/Environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace fundrel {
namespace {

class EnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* value = std::getenv("VISTREL_UNDER_TESTS")) saved_ = value;
    }
    void TearDown() override {
        Environment::setTests(std::nullopt);
        if (saved_) {
            ::setenv("VISTREL_UNDER_TESTS", saved_->c_str(), 1);
        } else {
            ::unsetenv("VISTREL_UNDER_TESTS");
        }
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(EnvironmentTest, FollowsTheTestRunnerFlag) {
    const std::pair<const char*, bool> cases[] = {{"1", true}, {"yes", true}, {"0", false}, {"", false}};
    for (const auto& [value, expected] : cases) {
        ::setenv("VISTREL_UNDER_TESTS", value, 1);
        EXPECT_EQ(Environment::isTests(), expected) << "'" << value << "'";
    }
    ::unsetenv("VISTREL_UNDER_TESTS");
    EXPECT_FALSE(Environment::isTests());
}

TEST_F(EnvironmentTest, TestsMayOverrideTheFlag) {
    ::unsetenv("VISTREL_UNDER_TESTS");
    Environment::setTests(true);
    EXPECT_TRUE(Environment::isTests());
    ::setenv("VISTREL_UNDER_TESTS", "1", 1);
    Environment::setTests(false);
    EXPECT_FALSE(Environment::isTests());
    Environment::setTests(std::nullopt);
    EXPECT_TRUE(Environment::isTests());
}

}  // namespace
}  // namespace fundrel
