/*
 * Prints the unwrap failure to stderr with the file and line that forceUnwrap passed in, flushes
 * the stream, then aborts the process.
 */
#include "fundrel/OptionalTypeError.h"

#include <cstdio>
#include <cstdlib>

namespace fundrel::detail {

void stopOnUnexpectedNil(std::string_view file, int line) {
    std::fprintf(stderr, "Fatal error: %s (%.*s:%d)\n", OptionalTypeError().what(),
                 static_cast<int>(file.size()), file.data(), line);
    std::fflush(stderr);
    std::abort();
}

}  // namespace fundrel::detail
