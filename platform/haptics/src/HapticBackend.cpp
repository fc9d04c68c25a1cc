/*
 * The process-wide slot is a function-local static, so it is built on first use. current() answers
 * with the slot's content, or a desktop backend when the slot holds none.
 */
#include "haptics/HapticBackend.h"

#include "haptics/DesktopHapticBackend.h"

namespace haptics {

std::shared_ptr<HapticBackend> HapticBackend::current() {
    return slot().currentOr([] { return std::make_shared<DesktopHapticBackend>(); });
}

foundation::Replaceable<std::shared_ptr<HapticBackend>>& HapticBackend::slot() {
    static foundation::Replaceable<std::shared_ptr<HapticBackend>> backend;
    return backend;
}

}  // namespace haptics
