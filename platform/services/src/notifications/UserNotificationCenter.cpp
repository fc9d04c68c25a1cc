#include "services/notifications/UserNotificationCenter.h"

#include <mutex>

#include "services/notifications/DesktopNotificationCenter.h"

namespace services {
namespace {

std::mutex& currentMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<UserNotificationCenter>& currentSlot() {
    static std::shared_ptr<UserNotificationCenter> center;
    return center;
}

}  // namespace

std::shared_ptr<UserNotificationCenter> UserNotificationCenter::current() {
    std::lock_guard lock(currentMutex());
    auto& slot = currentSlot();
    if (!slot) slot = DesktopNotificationCenter::make();
    return slot;
}

void UserNotificationCenter::install(std::shared_ptr<UserNotificationCenter> center) {
    std::lock_guard lock(currentMutex());
    currentSlot() = std::move(center);
}

}  // namespace services
