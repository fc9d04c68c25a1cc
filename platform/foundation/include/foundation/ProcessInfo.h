#pragma once

#include <optional>

#include "foundation/OperatingSystemVersion.h"
#include "foundation/Replaceable.h"

namespace foundation {

// Facts about the system the process runs on, as the application asks them of its platform.
class ProcessInfo {
public:
    // The desktop offers every interface of the platform release these stand-ins follow, so it
    // reports that release. Code that branches on a version therefore takes the newest path here.
    static constexpr OperatingSystemVersion desktopVersion{17, 0, 0};

    // The version in operatingSystemVersionSlot(), else desktopVersion.
    static OperatingSystemVersion operatingSystemVersion();
    static bool isOperatingSystemAtLeast(OperatingSystemVersion version) {
        return operatingSystemVersion() >= version;
    }
    // Tests of an older system's path put that system's version here.
    static Replaceable<std::optional<OperatingSystemVersion>>& operatingSystemVersionSlot();
};

}  // namespace foundation
