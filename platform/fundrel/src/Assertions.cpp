/*
 * Routes assertion failures to a replaceable handler. assertionWrapperFailure packs message,
 * detail, file and line into an AssertionFailure and passes it to the slot's current handler, or
 * to defaultHandler when the slot is empty. assertError runs a body and turns any exception that
 * escapes it into such a failure, so the caller carries on.
 */
#include "fundrel/Assertions.h"

#include <cstdio>
#include <exception>

namespace fundrel {
namespace {

// Prints only in debug builds; with NDEBUG defined, failures are dropped without output.
void defaultHandler(const AssertionFailure& failure) {
#ifndef NDEBUG
    std::fprintf(stderr, "assertion failure: %s%s%s (%s:%d)\n", failure.message.c_str(),
                 failure.detail.empty() ? "" : ": ", failure.detail.c_str(), failure.file.c_str(),
                 failure.line);
#else
    (void)failure;
#endif
}

}  // namespace

foundation::Replaceable<AssertionHandler>& assertionHandlerSlot() {
    static foundation::Replaceable<AssertionHandler> handler;
    return handler;
}

void assertionWrapperFailure(std::string_view message, std::string_view detail, std::string_view file,
                             int line) {
    AssertionFailure failure{std::string(message), std::string(detail), std::string(file), line};
    if (auto handler = assertionHandlerSlot().current()) return handler(failure);
    defaultHandler(failure);
}

void assertError(const std::function<void()>& body, std::string_view file, int line) {
    try {
        body();
    } catch (const std::exception& error) {
        assertionWrapperFailure("unexpected error", error.what(), file, line);
    } catch (...) {
        assertionWrapperFailure("unexpected error", "unknown", file, line);
    }
}

}  // namespace fundrel
