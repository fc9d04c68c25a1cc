/*
 * Builds NotificationsClient records. The live record wraps a shared LiveClient, the canned
 * records answer at once from a fixed status, and the awaitable helpers wrap the callback
 * operations in CompletionAwaiter objects. Every lambda in a record captures a shared owner, so
 * copies of a record keep the same LiveClient or subject alive.
 */
#include "notifications/NotificationsClient.h"

#include "foundation/MainQueue.h"
#include "notifications/LiveClient.h"
#include "notifications/ScheduleFailure.h"
#include "reactive/PassthroughSubject.h"

namespace notifications {
namespace {

NotificationsClient canned(AuthorizationStatus status) {
    // One subject serves both the authorize lambda and the delegate publisher, so events sent by
    // authorize reach only subscribers of this client's delegate.
    auto subject = std::make_shared<reactive::PassthroughSubject<DelegateEvent>>();
    const bool granted = isAuthorized(status);
    return NotificationsClient{
        [status] { return status; },
        [subject, granted](services::NotificationAuthorizationOptions,
                           const NotificationsClient::AuthorizeCompletion& completion) {
            // The event is sent before the completion runs, so subscribers hear of the change
            // first.
            subject->send(DidChangeAuthorization{granted});
            if (completion) completion(granted);
        },
        [](services::NotificationRequest, const NotificationsClient::ScheduleCompletion& completion) {
            if (completion) completion(std::nullopt);
        },
        [] {},
        subject->publisher(),
    };
}

}  // namespace

NotificationsClient NotificationsClient::live(std::shared_ptr<foundation::UserDefaults> defaults) {
    // Owned by a shared_ptr before start(), which depends on weak_from_this().
    auto client = std::make_shared<LiveClient>(std::move(defaults));
    client->start();
    return NotificationsClient{
        [client] { return client->authorizationStatus(); },
        [client](services::NotificationAuthorizationOptions options, AuthorizeCompletion completion) {
            client->authorize(options, std::move(completion));
        },
        [client](services::NotificationRequest request, ScheduleCompletion completion) {
            client->schedule(std::move(request), std::move(completion));
        },
        [client] { client->cancelRequests(); },
        client->publisher.publisher(),
    };
}

const NotificationsClient& NotificationsClient::authorized() {
    // A function-local static: built on the first call, and the same object is returned on every
    // later call.
    static const NotificationsClient client = canned(AuthorizationStatus::authorized);
    return client;
}

const NotificationsClient& NotificationsClient::denied() {
    static const NotificationsClient client = canned(AuthorizationStatus::denied);
    return client;
}

CompletionAwaiter<bool> NotificationsClient::authorizeAsync(
    services::NotificationAuthorizationOptions options) const {
    // authorize is copied out of the record, so the awaiter does not depend on this client's
    // lifetime. The call is posted to the main queue, so with a queue that runs posted work later
    // the coroutine suspends until that queue runs.
    return CompletionAwaiter<bool>([authorize = authorize, options](CompletionAwaiter<bool>::Finish finish) {
        foundation::MainQueue::main()->async([authorize, options, finish] {
            authorize(options, [finish](bool granted) { finish({granted, nullptr}); });
        });
    });
}

CompletionAwaiter<void> NotificationsClient::scheduleAsync(services::NotificationRequest request) const {
    // Unlike authorizeAsync, this calls schedule directly, so a completion that fires at once lets
    // the coroutine go on without suspending.
    return CompletionAwaiter<void>([schedule = schedule, request](CompletionAwaiter<void>::Finish finish) {
        schedule(request, [finish](std::optional<services::NotificationError> error) {
            if (error) {
                // An error becomes a ScheduleFailure, which await_resume rethrows in the
                // coroutine.
                finish({std::nullopt, std::make_exception_ptr(ScheduleFailure(*error))});
            } else {
                finish({std::monostate{}, nullptr});
            }
        });
    });
}

}  // namespace notifications
