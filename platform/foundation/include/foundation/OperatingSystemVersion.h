#pragma once

#include <compare>

namespace foundation {

// A version of the operating system the application runs on: major.minor.patch, ordered part by part.
struct OperatingSystemVersion {
    int majorVersion = 0;
    int minorVersion = 0;
    int patchVersion = 0;

    friend auto operator<=>(const OperatingSystemVersion&, const OperatingSystemVersion&) = default;
};

}  // namespace foundation
