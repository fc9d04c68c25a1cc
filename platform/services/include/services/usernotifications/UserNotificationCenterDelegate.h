#pragma once

#include <functional>
#include <optional>

#include "services/usernotifications/Notification.h"
#include "services/usernotifications/NotificationOptions.h"
#include "services/usernotifications/NotificationResponse.h"

namespace services {

// Told of notifications as the centre handles them. Each call may come on a thread of the centre.
// The completions belong to the centre: the delegate, or whoever it hands them to, calls them.
class UserNotificationCenterDelegate {
public:
    virtual ~UserNotificationCenterDelegate() = default;

    // A notification arrives while the app runs; the completion says how to show it.
    virtual void willPresent(const Notification& notification,
                             std::function<void(NotificationPresentationOptions)> completion) = 0;
    // The user answered a notification; the completion says the answer was handled.
    virtual void didReceive(const NotificationResponse& response,
                            std::function<void()> completionHandler) = 0;
    // The user asked for the app's notification settings, from a notification or from the system.
    virtual void openSettings(const std::optional<Notification>& notification) = 0;
};

}  // namespace services
