#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "foundation/UserDefaults.h"
#include "notifications/AuthorizationStatus.h"
#include "notifications/CompletionAwaiter.h"
#include "notifications/DelegateEvent.h"
#include "reactive/AnyPublisher.h"
#include "services/usernotifications/NotificationError.h"
#include "services/usernotifications/NotificationOptions.h"
#include "services/usernotifications/NotificationRequest.h"

namespace notifications {

// Local notifications as a record of operations, so callers can swap the real centre for a canned
// one. Copies share whatever stands behind them.
struct NotificationsClient {
    using AuthorizationStatus = notifications::AuthorizationStatus;
    using DelegateEvent = notifications::DelegateEvent;
    using AuthorizeCompletion = std::function<void(bool granted)>;
    using ScheduleCompletion = std::function<void(std::optional<services::NotificationError>)>;

    // The status the client last saw; it does not ask the system.
    std::function<AuthorizationStatus()> authorizationStatus;
    std::function<void(services::NotificationAuthorizationOptions, AuthorizeCompletion)> authorize;
    std::function<void(services::NotificationRequest, ScheduleCompletion)> schedule;
    std::function<void()> cancelRequests;
    reactive::AnyPublisher<DelegateEvent> delegate;

    // Over the current notification centre, keeping the last status seen in `defaults` under
    // "com.kavro-zented.notifications.authorizationStatus"; refreshed on each activation.
    static NotificationsClient live(std::shared_ptr<foundation::UserDefaults> defaults);
    // Canned clients, built once and shared; everything runs at once on the caller's thread.
    static const NotificationsClient& authorized();
    static const NotificationsClient& denied();

    // Awaitable forms. `co_await client.authorizeAsync(options)` asks on the main queue and gives
    // whether it was granted; `co_await client.scheduleAsync(request)` resumes where the completion
    // runs and throws ScheduleFailure when the centre reports an error.
    CompletionAwaiter<bool> authorizeAsync(services::NotificationAuthorizationOptions options) const;
    CompletionAwaiter<void> scheduleAsync(services::NotificationRequest request) const;
};

}  // namespace notifications
