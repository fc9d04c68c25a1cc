#pragma once

#include <optional>

#include "foundation/OperatingSystemVersion.h"

namespace foundation {

// Facts about the system the process runs on, as the application asks them of its platform.
class ProcessInfo {
public:
    // The desktop offers every interface of the platform release these stand-ins follow, so it
    // reports that release. Code that branches on a version therefore takes the newest path here.
    static constexpr OperatingSystemVersion desktopVersion{17, 0, 0};

    // The installed version, else desktopVersion.
    static OperatingSystemVersion operatingSystemVersion();
    static bool isOperatingSystemAtLeast(OperatingSystemVersion version) {
        return operatingSystemVersion() >= version;
    }
    // Makes the process report `version` (tests of an older system's path) and returns the one it
    // replaces; no value goes back to desktopVersion.
    static std::optional<OperatingSystemVersion> install(std::optional<OperatingSystemVersion> version);
};

}  // namespace foundation
