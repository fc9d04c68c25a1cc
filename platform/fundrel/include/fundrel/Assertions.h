#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "foundation/Replaceable.h"

namespace fundrel {

// A programmer error that the caller survives: debug builds report it through the installed
// handler, release builds go on with the caller's safe value. Tests put a counting handler in
// the slot.
struct AssertionFailure {
    std::string message;
    std::string detail;
    std::string file;
    int line = 0;
};
using AssertionHandler = std::function<void(const AssertionFailure&)>;

// The process's handler; while it is empty, failures go to the default one (standard error in
// debug builds).
foundation::Replaceable<AssertionHandler>& assertionHandlerSlot();

void assertionWrapperFailure(std::string_view message, std::string_view detail = {},
                             std::string_view file = __builtin_FILE(), int line = __builtin_LINE());

// Runs `body`; an exception it throws is reported as an assertion failure and dropped.
void assertError(const std::function<void()>& body, std::string_view file = __builtin_FILE(),
                 int line = __builtin_LINE());

}  // namespace fundrel
