#pragma once

namespace services {

// The numbers are the notification centre's own.
enum class NotificationAuthorizationStatus : int {
    notDetermined = 0,
    denied = 1,
    authorized = 2,
    provisional = 3,
    ephemeral = 4,
};

}  // namespace services
