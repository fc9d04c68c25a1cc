#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "foundation/MainQueue.h"
#include "services/usernotifications/UserNotificationCenter.h"

namespace services {

class DBusNotificationConnection;

// The desktop's notification centre: requests wait on the main queue until they are due and are
// then shown as desktop notifications over D-Bus (org.freedesktop.Notifications). A desktop asks
// no permission: the app counts as authorized while a notification service answers on the session
// bus, and as denied where there is none. All bus traffic runs on the centre's own thread, so no
// call waits for the bus.
class DesktopNotificationCenter final : public UserNotificationCenter,
                                        public std::enable_shared_from_this<DesktopNotificationCenter> {
public:
    struct Options {
        // The session bus; absent: DBUS_SESSION_BUS_ADDRESS, else $XDG_RUNTIME_DIR/bus.
        std::optional<std::string> busAddress;
        std::string applicationName = "Vistrel";
        double callTimeoutSeconds = 5.0;
    };

    static std::shared_ptr<DesktopNotificationCenter> make();
    static std::shared_ptr<DesktopNotificationCenter> make(Options options);
    ~DesktopNotificationCenter() override;

    void setDelegate(std::weak_ptr<UserNotificationCenterDelegate> delegate) override;
    void requestAuthorization(
        NotificationAuthorizationOptions options,
        std::function<void(bool, std::optional<NotificationError>)> completion) override;
    void add(NotificationRequest request,
             std::function<void(std::optional<NotificationError>)> completion) override;
    void removeAllDeliveredNotifications() override;
    void removeAllPendingNotificationRequests() override;
    void getNotificationSettings(std::function<void(NotificationSettings)> completion) override;

private:
    struct Pending {
        NotificationRequest request;
        std::uint64_t generation;
    };

    explicit DesktopNotificationCenter(Options options);
    void schedule(const std::shared_ptr<foundation::MainQueue>& queue, const std::string& identifier,
                  std::uint64_t generation, double delay);
    void fire(const std::shared_ptr<foundation::MainQueue>& queue, const std::string& identifier,
              std::uint64_t generation);
    void show(const Notification& notification);
    void actionInvoked(std::uint32_t id, const std::string& action);
    void closed(std::uint32_t id);

    Options options_;
    mutable std::mutex mutex_;
    std::weak_ptr<UserNotificationCenterDelegate> delegate_;
    std::map<std::string, Pending> pending_;
    std::uint64_t nextGeneration_ = 0;
    // Touched on the connection's thread only.
    std::map<std::uint32_t, Notification> delivered_;
    // Last member: its destructor stops the thread that runs the centre's bus work.
    std::unique_ptr<DBusNotificationConnection> connection_;
};

}  // namespace services
