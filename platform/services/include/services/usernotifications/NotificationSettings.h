/*
 * The settings a notification centre reports: only its authorization status, undetermined by
 * default.
 */
#pragma once

#include "services/usernotifications/NotificationAuthorizationStatus.h"

namespace services {

struct NotificationSettings {
    NotificationAuthorizationStatus authorizationStatus = NotificationAuthorizationStatus::notDetermined;
};

}  // namespace services
