/*
 * Reports the operating system version: the value set in the replaceable slot, or desktopVersion
 * when the slot holds none.
 */
#include "foundation/ProcessInfo.h"

namespace foundation {

OperatingSystemVersion ProcessInfo::operatingSystemVersion() {
    return operatingSystemVersionSlot().current().value_or(desktopVersion);
}

Replaceable<std::optional<OperatingSystemVersion>>& ProcessInfo::operatingSystemVersionSlot() {
    static Replaceable<std::optional<OperatingSystemVersion>> slot;
    return slot;
}

}  // namespace foundation
