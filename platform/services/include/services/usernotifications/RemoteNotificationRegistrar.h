#pragma once

#include <memory>

#include "foundation/Replaceable.h"

namespace services {

// The application's registration for remote (push) notifications. A desktop has no push service:
// the live registrar only notes that the app asked.
class RemoteNotificationRegistrar {
public:
    virtual ~RemoteNotificationRegistrar() = default;

    // The registrar in slot(), or else the desktop one, made on first use.
    static std::shared_ptr<RemoteNotificationRegistrar> shared();
    static foundation::Replaceable<std::shared_ptr<RemoteNotificationRegistrar>>& slot();

    virtual void registerForRemoteNotifications() = 0;
};

}  // namespace services
