#pragma once

#include <string>

#include "services/usernotifications/Notification.h"

namespace services {

// The user's answer to a delivered notification.
struct NotificationResponse {
    // The user opened the notification itself rather than one of its actions.
    static constexpr const char* defaultActionIdentifier = "default";

    Notification notification;
    std::string actionIdentifier;

    bool operator==(const NotificationResponse&) const = default;
};

}  // namespace services
