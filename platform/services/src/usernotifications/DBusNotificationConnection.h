#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "services/usernotifications/NotificationRequest.h"

namespace services {

// A client of org.freedesktop.Notifications on the session bus, with a thread of its own that runs
// every bus call and receives the server's signals. Connects on first use; with no bus, or no
// server on it, every call does nothing.
class DBusNotificationConnection {
public:
    struct Signals {
        std::function<void(std::uint32_t id, const std::string& action)> actionInvoked;
        std::function<void(std::uint32_t id)> closed;
    };

    DBusNotificationConnection(std::optional<std::string> address, double timeoutSeconds, Signals signals);
    ~DBusNotificationConnection();
    DBusNotificationConnection(const DBusNotificationConnection&) = delete;
    DBusNotificationConnection& operator=(const DBusNotificationConnection&) = delete;

    // Runs `work` later on the connection's thread; dropped if the connection goes first.
    void post(std::function<void()> work);

    // The calls below run on the connection's thread only.
    bool isServerAvailable();
    std::optional<std::uint32_t> notify(const std::string& applicationName,
                                        const NotificationContent& content);
    void close(std::uint32_t id);

private:
    // Shared with the thread, so the thread may outlive the connection when it is released from
    // its own work.
    struct Core;

    std::shared_ptr<Core> core_;
    std::thread thread_;
};

}  // namespace services
