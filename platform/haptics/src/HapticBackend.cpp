#include "haptics/HapticBackend.h"

#include <mutex>

#include "haptics/DesktopHapticBackend.h"

namespace haptics {
namespace {

std::mutex& slotMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<HapticBackend>& slot() {
    static std::shared_ptr<HapticBackend> backend = std::make_shared<DesktopHapticBackend>();
    return backend;
}

}  // namespace

std::shared_ptr<HapticBackend> HapticBackend::current() {
    std::lock_guard lock(slotMutex());
    return slot();
}

std::shared_ptr<HapticBackend> HapticBackend::setCurrent(std::shared_ptr<HapticBackend> backend) {
    std::lock_guard lock(slotMutex());
    auto previous = std::move(slot());
    slot() = backend ? std::move(backend) : std::make_shared<DesktopHapticBackend>();
    return previous;
}

}  // namespace haptics
