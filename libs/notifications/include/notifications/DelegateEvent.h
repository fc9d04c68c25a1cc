#pragma once

#include <functional>
#include <optional>
#include <variant>

#include "services/usernotifications/Notification.h"
#include "services/usernotifications/NotificationOptions.h"
#include "services/usernotifications/NotificationResponse.h"

namespace notifications {

// The notification centre's delegate calls, as events. The completions are the centre's own,
// passed on unchanged: whoever handles the event calls them; the library never does.
struct DidChangeAuthorization {
    bool granted;
};

struct WillPresent {
    services::Notification notification;
    std::function<void(services::NotificationPresentationOptions)> completion;
};

struct DidReceive {
    services::NotificationResponse response;
    std::function<void()> completionHandler;
};

struct OpenSettings {
    std::optional<services::Notification> notification;
};

using DelegateEvent = std::variant<DidChangeAuthorization, WillPresent, DidReceive, OpenSettings>;

}  // namespace notifications
