/*
 * Each signal becomes one "haptics: " line passed to the writer. The default writer exists only in
 * debug builds, so a release build with no writer stays silent.
 */
#include "haptics/DesktopHapticBackend.h"

#include <cstdio>
#include <string>

namespace haptics {

DesktopHapticBackend::DesktopHapticBackend() {
#ifndef NDEBUG
    writer_ = [](std::string_view line) {
        std::fprintf(stderr, "debug: %.*s\n", static_cast<int>(line.size()), line.data());
    };
#endif
}

void DesktopHapticBackend::perform(const HapticSignal& signal) {
    if (writer_) writer_("haptics: " + signal.description());
}

}  // namespace haptics
