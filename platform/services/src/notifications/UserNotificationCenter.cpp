/*
 * Holds the process's notification center in an InstalledSlot; current() asks the slot for it and
 * hands over DesktopNotificationCenter::make as the factory to fall back on, while install()
 * exchanges in a replacement.
 */
#include "services/notifications/UserNotificationCenter.h"

#include "InstalledSlot.h"
#include "services/notifications/DesktopNotificationCenter.h"

namespace services {
namespace {

InstalledSlot<std::shared_ptr<UserNotificationCenter>>& installed() {
    static InstalledSlot<std::shared_ptr<UserNotificationCenter>> slot;
    return slot;
}

}  // namespace

std::shared_ptr<UserNotificationCenter> UserNotificationCenter::current() {
    return installed().get([] { return DesktopNotificationCenter::make(); });
}

void UserNotificationCenter::install(std::shared_ptr<UserNotificationCenter> center) {
    installed().exchange(std::move(center));
}

}  // namespace services
