/*
 * Holds the notification authorization status, which starts as not determined.
 */
#pragma once

#include "services/notifications/NotificationAuthorizationStatus.h"

namespace services {

struct NotificationSettings {
    NotificationAuthorizationStatus authorizationStatus = NotificationAuthorizationStatus::notDetermined;
};

}  // namespace services
