#include "foundation/ProcessInfo.h"

#include "foundation/Replaceable.h"

namespace foundation {
namespace {

Replaceable<std::optional<OperatingSystemVersion>>& installed() {
    static Replaceable<std::optional<OperatingSystemVersion>> slot;
    return slot;
}

}  // namespace

OperatingSystemVersion ProcessInfo::operatingSystemVersion() {
    return installed().current().value_or(desktopVersion);
}

std::optional<OperatingSystemVersion> ProcessInfo::install(std::optional<OperatingSystemVersion> version) {
    return installed().replace(version);
}

}  // namespace foundation
