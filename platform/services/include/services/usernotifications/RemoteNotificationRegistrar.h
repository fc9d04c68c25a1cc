#pragma once

#include <memory>

namespace services {

// The application's registration for remote (push) notifications. A desktop has no push service:
// the live registrar only notes that the app asked.
class RemoteNotificationRegistrar {
public:
    virtual ~RemoteNotificationRegistrar() = default;

    static std::shared_ptr<RemoteNotificationRegistrar> shared();
    static void install(std::shared_ptr<RemoteNotificationRegistrar> registrar);

    virtual void registerForRemoteNotifications() = 0;
};

}  // namespace services
