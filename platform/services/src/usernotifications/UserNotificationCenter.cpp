/*
 * Hands out the notification centre in the slot, falling back to a desktop centre made through
 * `DesktopNotificationCenter::make` when nothing is set.
 */
#include "services/usernotifications/UserNotificationCenter.h"

#include "services/usernotifications/DesktopNotificationCenter.h"

namespace services {

std::shared_ptr<UserNotificationCenter> UserNotificationCenter::current() {
    return slot().currentOr([] { return DesktopNotificationCenter::make(); });
}

foundation::Replaceable<std::shared_ptr<UserNotificationCenter>>& UserNotificationCenter::slot() {
    static foundation::Replaceable<std::shared_ptr<UserNotificationCenter>> center;
    return center;
}

}  // namespace services
