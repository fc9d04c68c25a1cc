#pragma once

#include <optional>

#include "foundation/Replaceable.h"

namespace fundrel {

// Facts about the process the application runs in.
class Environment {
public:
    // True while unit tests run: what isTestsSlot() holds, else a non-empty VISTREL_UNDER_TESTS
    // other than "0" (the test runner sets it for every test program).
    static bool isTests();
    // Overrides what isTests() answers; no value goes back to the environment variable.
    static foundation::Replaceable<std::optional<bool>>& isTestsSlot();
};

}  // namespace fundrel
