#pragma once

#include <memory>
#include <optional>

#include "foundation/UserDefaults.h"
#include "notifications/AuthorizationStatus.h"
#include "notifications/DelegateEvent.h"
#include "notifications/NotificationsClient.h"
#include "reactive/AnyCancellable.h"
#include "reactive/PassthroughSubject.h"
#include "services/usernotifications/UserNotificationCenter.h"

namespace notifications {

// The client over the real notification centre: its delegate, the keeper of the last status seen,
// refreshed each time the application becomes active. Status updates and the completions of
// `authorize` and `schedule` run on the main queue; delegate calls are passed on where the centre
// makes them.
class LiveClient final : public services::UserNotificationCenterDelegate,
                         public std::enable_shared_from_this<LiveClient> {
public:
    static constexpr const char* statusKey = "com.kavro-zented.notifications.authorizationStatus";

    explicit LiveClient(std::shared_ptr<foundation::UserDefaults> defaults);

    reactive::PassthroughSubject<DelegateEvent> publisher;
    std::shared_ptr<services::UserNotificationCenter> center;
    std::shared_ptr<foundation::UserDefaults> defaults;
    std::optional<reactive::AnyCancellable> didBecomeActiveCancellable;

    // Becomes the centre's delegate and starts refreshing on activation; no refresh before that.
    void start();
    void refresh();
    void update(AuthorizationStatus status);

    AuthorizationStatus authorizationStatus() const;
    void authorize(services::NotificationAuthorizationOptions options,
                   NotificationsClient::AuthorizeCompletion completion);
    void schedule(services::NotificationRequest request, NotificationsClient::ScheduleCompletion completion);
    void cancelRequests();

    void willPresent(const services::Notification& notification,
                     std::function<void(services::NotificationPresentationOptions)> completion) override;
    void didReceive(const services::NotificationResponse& response,
                    std::function<void()> completionHandler) override;
    void openSettings(const std::optional<services::Notification>& notification) override;

    // The system's status as this library counts it: anything but authorized or not determined
    // (denied, provisional, ephemeral) is denied.
    static AuthorizationStatus mapped(services::NotificationAuthorizationStatus status);
};

}  // namespace notifications
