/*
 * Prints the message to stderr, flushes stderr and then aborts. The %.*s format takes the length,
 * so the view needs no terminating null.
 */
#include "core/FatalError.h"

#include <cstdio>
#include <cstdlib>

namespace vistrel {

void fatalError(std::string_view message) {
    std::fprintf(stderr, "Fatal error: %.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace vistrel
