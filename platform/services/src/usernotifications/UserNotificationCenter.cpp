#include "services/usernotifications/UserNotificationCenter.h"

#include "foundation/Replaceable.h"
#include "services/usernotifications/DesktopNotificationCenter.h"

namespace services {
namespace {

foundation::Replaceable<std::shared_ptr<UserNotificationCenter>>& installed() {
    static foundation::Replaceable<std::shared_ptr<UserNotificationCenter>> slot;
    return slot;
}

}  // namespace

std::shared_ptr<UserNotificationCenter> UserNotificationCenter::current() {
    return installed().currentOr([] { return DesktopNotificationCenter::make(); });
}

void UserNotificationCenter::install(std::shared_ptr<UserNotificationCenter> center) {
    installed().replace(std::move(center));
}

}  // namespace services
