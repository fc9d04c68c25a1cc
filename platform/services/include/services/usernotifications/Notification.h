#pragma once

#include "services/usernotifications/NotificationRequest.h"

namespace services {

// A delivered notification: its request and when it was delivered (seconds since the epoch).
struct Notification {
    double date = 0;
    NotificationRequest request;

    bool operator==(const Notification&) const = default;
};

}  // namespace services
