#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "foundation/Replaceable.h"
#include "services/usernotifications/NotificationError.h"
#include "services/usernotifications/NotificationOptions.h"
#include "services/usernotifications/NotificationRequest.h"
#include "services/usernotifications/NotificationSettings.h"
#include "services/usernotifications/UserNotificationCenterDelegate.h"

namespace services {

// The system's notification centre: authorization, settings, requests and their removal, and a
// delegate told of deliveries and answers. Completions run later on a thread of the centre, never
// inside the call.
class UserNotificationCenter {
public:
    virtual ~UserNotificationCenter() = default;

    // The centre in slot(), or else the desktop one, made on first use.
    static std::shared_ptr<UserNotificationCenter> current();
    // Hosts and tests put their own centre here before anything takes the current one.
    static foundation::Replaceable<std::shared_ptr<UserNotificationCenter>>& slot();

    // Held weakly: the centre never keeps its delegate alive.
    virtual void setDelegate(std::weak_ptr<UserNotificationCenterDelegate> delegate) = 0;
    virtual void requestAuthorization(
        NotificationAuthorizationOptions options,
        std::function<void(bool granted, std::optional<NotificationError>)> completion) = 0;
    virtual void add(NotificationRequest request,
                     std::function<void(std::optional<NotificationError>)> completion) = 0;
    virtual void removeAllDeliveredNotifications() = 0;
    virtual void removeAllPendingNotificationRequests() = 0;
    virtual void getNotificationSettings(std::function<void(NotificationSettings)> completion) = 0;
};

}  // namespace services
