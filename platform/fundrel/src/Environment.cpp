/*
 * Answers whether unit tests are running. An override in the slot wins over the
 * VISTREL_UNDER_TESTS environment variable.
 */
#include "fundrel/Environment.h"

#include <cstdlib>
#include <cstring>

namespace fundrel {

bool Environment::isTests() {
    // An override of false wins even when the variable is set.
    if (auto isTests = isTestsSlot().current()) return *isTests;
    const char* flag = std::getenv("VISTREL_UNDER_TESTS");
    return flag && *flag && std::strcmp(flag, "0") != 0;
}

foundation::Replaceable<std::optional<bool>>& Environment::isTestsSlot() {
    static foundation::Replaceable<std::optional<bool>> isTests;
    return isTests;
}

}  // namespace fundrel
