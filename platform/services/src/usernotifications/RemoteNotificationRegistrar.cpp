/*
 * Hands out the remote-notification registrar: whatever is set in the slot, or else a desktop
 * registrar whose registration only records that it was asked, since no push service reaches a
 * desktop.
 */
#include "services/usernotifications/RemoteNotificationRegistrar.h"

#include <atomic>

namespace services {
namespace {

// No push service reaches a desktop: asking to register changes nothing else.
class DesktopRemoteNotificationRegistrar final : public RemoteNotificationRegistrar {
public:
    void registerForRemoteNotifications() override { asked_ = true; }

private:
    std::atomic<bool> asked_ = false;
};

}  // namespace

std::shared_ptr<RemoteNotificationRegistrar> RemoteNotificationRegistrar::shared() {
    return slot().currentOr([] { return std::make_shared<DesktopRemoteNotificationRegistrar>(); });
}

foundation::Replaceable<std::shared_ptr<RemoteNotificationRegistrar>>& RemoteNotificationRegistrar::slot() {
    // A function-local static, so the slot is created on first use, once, even with several
    // threads calling.
    static foundation::Replaceable<std::shared_ptr<RemoteNotificationRegistrar>> registrar;
    return registrar;
}

}  // namespace services
