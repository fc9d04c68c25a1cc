#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace fundrel {

// A programmer error that the caller survives: debug builds report it through the installed
// handler, release builds go on with the caller's safe value. Tests install a counting handler.
struct AssertionFailure {
    std::string message;
    std::string detail;
    std::string file;
    int line = 0;
};
using AssertionHandler = std::function<void(const AssertionFailure&)>;

// Installs a handler and returns the previous one. An empty handler restores the default.
AssertionHandler setAssertionHandler(AssertionHandler handler);

void assertionWrapperFailure(std::string_view message, std::string_view detail = {},
                             std::string_view file = __builtin_FILE(), int line = __builtin_LINE());

// Runs `body`; an exception it throws is reported as an assertion failure and dropped.
void assertError(const std::function<void()>& body, std::string_view file = __builtin_FILE(),
                 int line = __builtin_LINE());

}  // namespace fundrel
