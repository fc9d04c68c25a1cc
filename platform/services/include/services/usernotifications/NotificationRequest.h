#pragma once

#include <optional>
#include <string>

namespace services {

struct NotificationContent {
    std::string title;
    std::string subtitle;
    std::string body;
    std::optional<int> badge;

    bool operator==(const NotificationContent&) const = default;
};

// Fires `timeInterval` seconds after the request is added, and again every interval if it repeats.
struct NotificationTrigger {
    double timeInterval = 0;
    bool repeats = false;

    bool operator==(const NotificationTrigger&) const = default;
};

// A notification to deliver. Adding a request with the identifier of a pending one replaces it.
// Without a trigger it is delivered at once.
struct NotificationRequest {
    std::string identifier;
    NotificationContent content;
    std::optional<NotificationTrigger> trigger;

    bool operator==(const NotificationRequest&) const = default;
};

}  // namespace services
