#include "fundrel/Environment.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace fundrel {
namespace {

// 0: follow the environment, 1: false, 2: true.
std::atomic<int> overrideState{0};

}  // namespace

bool Environment::isTests() {
    int state = overrideState.load();
    if (state != 0) return state == 2;
    const char* flag = std::getenv("VISTREL_UNDER_TESTS");
    return flag && *flag && std::strcmp(flag, "0") != 0;
}

void Environment::setTests(std::optional<bool> isTests) {
    overrideState = isTests ? (*isTests ? 2 : 1) : 0;
}

}  // namespace fundrel
