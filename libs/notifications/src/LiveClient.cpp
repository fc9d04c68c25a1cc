/*
 * Implements the live client over the notification centre. start() sets the client as the centre's
 * delegate and subscribes to application activation; each activation runs refresh(), which asks
 * the centre for its settings and moves to the main queue before update() compares, stores and
 * announces the mapped status. authorize() and schedule() forward to the centre and post their
 * completions to the main queue. Callbacks hold only weak references to the client, so once it is
 * destroyed they change nothing. The object must already be owned by a shared_ptr when start()
 * runs, because weak_from_this() is empty otherwise.
 */
#include "notifications/LiveClient.h"

#include "foundation/ApplicationNotifications.h"
#include "foundation/MainQueue.h"
#include "foundation/NotificationCenter.h"
#include "services/usernotifications/RemoteNotificationRegistrar.h"

namespace notifications {

LiveClient::LiveClient(std::shared_ptr<foundation::UserDefaults> defaults)
    : center(services::UserNotificationCenter::current()), defaults(std::move(defaults)) {}

void LiveClient::start() {
    // The centre gets a weak reference, so it can outlive the client without keeping it alive.
    center->setDelegate(weak_from_this());
    std::weak_ptr<LiveClient> weakSelf = weak_from_this();
    // The cancellable is stored so the subscription lasts as long as the client; receiving on the
    // main queue means refresh() starts there.
    didBecomeActiveCancellable = foundation::NotificationCenter::defaultCenter()
                                     .publisher(foundation::applicationDidBecomeActiveNotification)
                                     .receiveOn(foundation::MainQueue::main())
                                     .sink([weakSelf](const foundation::Notification&) {
                                         if (auto self = weakSelf.lock()) self->refresh();
                                     });
}

void LiveClient::refresh() {
    std::weak_ptr<LiveClient> weakSelf = weak_from_this();
    center->getNotificationSettings([weakSelf](services::NotificationSettings settings) {
        // The settings come back wherever the centre calls; moving to the main queue keeps
        // update() and the publisher on one queue.
        foundation::MainQueue::main()->async([weakSelf, settings] {
            if (auto self = weakSelf.lock()) self->update(mapped(settings.authorizationStatus));
        });
    });
}

void LiveClient::update(AuthorizationStatus status) {
    // Only a change is stored and announced: with "denied" stored, two authorized answers give one
    // event with granted true. A missing or unreadable stored text reads as notDetermined, so a
    // first notDetermined answer writes nothing.
    if (authorizationStatus() == status) return;
    defaults->setString(statusKey, rawValue(status));
    publisher.send(DidChangeAuthorization{isAuthorized(status)});
}

AuthorizationStatus LiveClient::authorizationStatus() const {
    auto stored = defaults->getString(statusKey);
    if (!stored) return AuthorizationStatus::notDetermined;
    return authorizationStatusFromRawValue(*stored).value_or(AuthorizationStatus::notDetermined);
}

void LiveClient::authorize(services::NotificationAuthorizationOptions options,
                           NotificationsClient::AuthorizeCompletion completion) {
    std::weak_ptr<LiveClient> weakSelf = weak_from_this();
    // The centre's error is ignored; only granted decides the stored status and the value passed
    // to the completion.
    center->requestAuthorization(options, [weakSelf, completion = std::move(completion)](
                                              bool granted, std::optional<services::NotificationError>) {
        foundation::MainQueue::main()->async([weakSelf, completion, granted] {
            if (auto self = weakSelf.lock()) {
                self->update(granted ? AuthorizationStatus::authorized : AuthorizationStatus::denied);
            }
            // The completion still runs after the client is gone; only the status update is
            // skipped.
            if (completion) completion(granted);
        });
    });
    // Asked whatever the answer will be.
    foundation::MainQueue::main()->async(
        [] { services::RemoteNotificationRegistrar::shared()->registerForRemoteNotifications(); });
}

void LiveClient::schedule(services::NotificationRequest request,
                          NotificationsClient::ScheduleCompletion completion) {
    // No reference to the client is captured: the centre's error goes unchanged to the caller's
    // completion on the main queue.
    center->add(std::move(request),
                [completion = std::move(completion)](std::optional<services::NotificationError> error) {
                    foundation::MainQueue::main()->async([completion, error] {
                        if (completion) completion(error);
                    });
                });
}

void LiveClient::cancelRequests() {
    // Delivered notifications go first, then pending requests.
    center->removeAllDeliveredNotifications();
    center->removeAllPendingNotificationRequests();
}

void LiveClient::willPresent(const services::Notification& notification,
                             std::function<void(services::NotificationPresentationOptions)> completion) {
    // The centre's completion is passed on without being called; whoever handles the event must
    // call it.
    publisher.send(WillPresent{notification, std::move(completion)});
}

void LiveClient::didReceive(const services::NotificationResponse& response,
                            std::function<void()> completionHandler) {
    publisher.send(DidReceive{response, std::move(completionHandler)});
}

void LiveClient::openSettings(const std::optional<services::Notification>& notification) {
    publisher.send(OpenSettings{notification});
}

AuthorizationStatus LiveClient::mapped(services::NotificationAuthorizationStatus status) {
    switch (status) {
        case services::NotificationAuthorizationStatus::authorized:
            return AuthorizationStatus::authorized;
        case services::NotificationAuthorizationStatus::notDetermined:
            return AuthorizationStatus::notDetermined;
        default:
            return AuthorizationStatus::denied;
    }
}

}  // namespace notifications
