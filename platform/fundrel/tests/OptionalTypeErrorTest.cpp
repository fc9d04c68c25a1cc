/*
 * Checks both unwrap families. unwrap returns a reference or a moved-out value and throws
 * OptionalTypeError when empty. forceUnwrap of an empty optional ends the process with "unexpected
 * nil" on stderr.
 */
#include "fundrel/OptionalTypeError.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace fundrel {
namespace {

TEST(OptionalTypeErrorTest, UnwrapGivesTheValueOrThrows) {
    std::optional<std::string> present = "x";
    unwrap(present) += "y";
    EXPECT_EQ(*present, "xy");
    EXPECT_EQ(unwrap(std::optional<int>(4)), 4);
    // The rvalue overload moves the value out, so a move-only unique_ptr can be unwrapped.
    auto moved = unwrap(std::optional<std::unique_ptr<int>>(std::make_unique<int>(5)));
    EXPECT_EQ(*moved, 5);

    const std::optional<int> empty;
    try {
        (void)unwrap(empty);
        FAIL() << "no error";
    } catch (const OptionalTypeError& error) {
        EXPECT_STREQ(error.what(), "unexpected nil");
    }
}

TEST(OptionalTypeErrorTest, ForceUnwrapGivesThePresentValue) {
    std::optional<int> value = 3;
    forceUnwrap(value) = 9;
    EXPECT_EQ(*value, 9);
    EXPECT_EQ(forceUnwrap(std::optional<std::string>("a")), "a");
}

TEST(OptionalTypeErrorDeathTest, ForceUnwrapOfNothingStopsTheProgram) {
    std::optional<int> missing;
    // EXPECT_DEATH runs the call in a child process and matches the pattern against what it writes
    // to stderr.
    EXPECT_DEATH((void)forceUnwrap(missing), "unexpected nil");
}

}  // namespace
}  // namespace fundrel
