#include "fundrel/Assertions.h"

#include <cstdio>
#include <exception>
#include <mutex>

namespace fundrel {
namespace {

void defaultHandler(const AssertionFailure& failure) {
#ifndef NDEBUG
    std::fprintf(stderr, "assertion failure: %s%s%s (%s:%d)\n", failure.message.c_str(),
                 failure.detail.empty() ? "" : ": ", failure.detail.c_str(), failure.file.c_str(),
                 failure.line);
#else
    (void)failure;
#endif
}

std::mutex& handlerMutex() {
    static std::mutex mutex;
    return mutex;
}

AssertionHandler& handlerSlot() {
    static AssertionHandler handler = defaultHandler;
    return handler;
}

}  // namespace

AssertionHandler setAssertionHandler(AssertionHandler handler) {
    std::lock_guard lock(handlerMutex());
    auto previous = std::move(handlerSlot());
    handlerSlot() = handler ? std::move(handler) : AssertionHandler(defaultHandler);
    return previous;
}

void assertionWrapperFailure(std::string_view message, std::string_view detail, std::string_view file,
                             int line) {
    AssertionHandler handler;
    {
        std::lock_guard lock(handlerMutex());
        handler = handlerSlot();
    }
    handler(AssertionFailure{std::string(message), std::string(detail), std::string(file), line});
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
