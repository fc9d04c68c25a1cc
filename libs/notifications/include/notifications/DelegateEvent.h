#pragma once

#include <functional>
#include <optional>
#include <variant>

#include "services/notifications/Notification.h"
#include "services/notifications/NotificationOptions.h"
#include "services/notifications/NotificationResponse.h"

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
