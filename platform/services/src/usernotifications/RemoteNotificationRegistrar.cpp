#include "services/usernotifications/RemoteNotificationRegistrar.h"

#include <atomic>

#include "foundation/Replaceable.h"

namespace services {
namespace {

// No push service reaches a desktop: asking to register changes nothing else.
class DesktopRemoteNotificationRegistrar final : public RemoteNotificationRegistrar {
public:
    void registerForRemoteNotifications() override { asked_ = true; }

private:
    std::atomic<bool> asked_ = false;
};

foundation::Replaceable<std::shared_ptr<RemoteNotificationRegistrar>>& installed() {
    static foundation::Replaceable<std::shared_ptr<RemoteNotificationRegistrar>> slot;
    return slot;
}

}  // namespace

std::shared_ptr<RemoteNotificationRegistrar> RemoteNotificationRegistrar::shared() {
    return installed().currentOr([] { return std::make_shared<DesktopRemoteNotificationRegistrar>(); });
}

void RemoteNotificationRegistrar::install(std::shared_ptr<RemoteNotificationRegistrar> registrar) {
    installed().replace(std::move(registrar));
}

}  // namespace services
