#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

// A promise of the code under test that an input broke: it is reported and the process aborts,
// so that libFuzzer keeps the input as a crash to reproduce.
inline void expect(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
    std::abort();
}

}  // namespace fuzz
