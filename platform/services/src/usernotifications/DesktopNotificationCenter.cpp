/*
 * Runs local user notifications through the desktop notification service on the session bus. `add`
 * stores each request in `pending_` under its identifier with a fresh generation number and
 * schedules a firing on the main queue; `fire` acts only if that generation is still current, then
 * hands the notification to the delegate or straight to `show`. Every bus call runs as work posted
 * to the connection's thread. That thread alone reads and writes `delivered_`, which maps the
 * server's ids to what was shown, while `mutex_` guards the pending requests, the generation
 * counter and the delegate.
 */
#include "services/usernotifications/DesktopNotificationCenter.h"

#include <algorithm>
#include <utility>

#include "usernotifications/DBusNotificationConnection.h"

namespace services {

std::shared_ptr<DesktopNotificationCenter> DesktopNotificationCenter::make() {
    return make(Options());
}

// The centre must be owned by a shared_ptr, because `schedule` and `fire` take `weak_from_this()`.
std::shared_ptr<DesktopNotificationCenter> DesktopNotificationCenter::make(Options options) {
    return std::shared_ptr<DesktopNotificationCenter>(new DesktopNotificationCenter(std::move(options)));
}

DesktopNotificationCenter::DesktopNotificationCenter(Options options) : options_(std::move(options)) {
    // The connection's thread calls back into the centre only while the connection lives, and the
    // connection goes first. Work posted to it reaches the connection through a plain pointer:
    // `connection_` is already empty while the connection's destructor lets that work finish.
    connection_ = std::make_unique<DBusNotificationConnection>(
        options_.busAddress, options_.callTimeoutSeconds,
        DBusNotificationConnection::Signals{
            [this](std::uint32_t id, const std::string& action) { actionInvoked(id, action); },
            [this](std::uint32_t id) { closed(id); },
        });
}

DesktopNotificationCenter::~DesktopNotificationCenter() {
    // Released first and explicitly, so the connection's thread has stopped calling back into the
    // centre before `delivered_`, `mutex_` and `options_` go.
    connection_.reset();
}

void DesktopNotificationCenter::setDelegate(std::weak_ptr<UserNotificationCenterDelegate> delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
}

// The options are ignored: authorization is granted exactly when a server answers on the bus, and
// the completion runs on the connection's thread; an empty completion is allowed.
void DesktopNotificationCenter::requestAuthorization(
    NotificationAuthorizationOptions,
    std::function<void(bool, std::optional<NotificationError>)> completion) {
    connection_->post([connection = connection_.get(), completion = std::move(completion)] {
        const bool granted = connection->isServerAvailable();
        if (!completion) return;
        if (granted) {
            completion(true, std::nullopt);
        } else {
            completion(false, NotificationError{"no desktop notification service on the session bus"});
        }
    });
}

void DesktopNotificationCenter::getNotificationSettings(
    std::function<void(NotificationSettings)> completion) {
    connection_->post([connection = connection_.get(), completion = std::move(completion)] {
        // Only two statuses come out of this: authorized when a server answers, denied otherwise.
        const auto status = connection->isServerAvailable() ? NotificationAuthorizationStatus::authorized
                                                            : NotificationAuthorizationStatus::denied;
        if (completion) completion(NotificationSettings{status});
    });
}

void DesktopNotificationCenter::add(NotificationRequest request,
                                    std::function<void(std::optional<NotificationError>)> completion) {
    const auto queue = foundation::MainQueue::main();
    // A missing trigger or a negative interval fires at once; for example an interval of -5 gives
    // a delay of 0.
    const double delay = request.trigger ? std::max(0.0, request.trigger->timeInterval) : 0.0;
    const std::string identifier = request.identifier;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        // Re-adding an identifier replaces its request under a new generation, so the firing
        // scheduled for the old request finds a mismatch and does nothing.
        generation = ++nextGeneration_;
        pending_.insert_or_assign(identifier, Pending{std::move(request), generation});
    }
    schedule(queue, identifier, generation, delay);
    // Success is reported once the request is stored, not once it is shown; the completion runs on
    // the connection's thread.
    connection_->post([completion = std::move(completion)] {
        if (completion) completion(std::nullopt);
    });
}

void DesktopNotificationCenter::schedule(const std::shared_ptr<foundation::MainQueue>& queue,
                                         const std::string& identifier, std::uint64_t generation,
                                         double delay) {
    std::weak_ptr<DesktopNotificationCenter> weakSelf = weak_from_this();
    // A weak reference means a pending firing does not keep the centre alive; after the centre
    // goes, the block does nothing.
    queue->after(delay, [weakSelf, queue, identifier, generation] {
        if (auto self = weakSelf.lock()) self->fire(queue, identifier, generation);
    });
}

void DesktopNotificationCenter::fire(const std::shared_ptr<foundation::MainQueue>& queue,
                                     const std::string& identifier, std::uint64_t generation) {
    Notification notification;
    std::shared_ptr<UserNotificationCenterDelegate> delegate;
    {
        std::lock_guard lock(mutex_);
        auto found = pending_.find(identifier);
        // Removed or replaced since it was scheduled.
        if (found == pending_.end() || found->second.generation != generation) return;
        notification = Notification{queue->now(), found->second.request};
        const auto& trigger = notification.request.trigger;
        // A repeating trigger keeps its entry and generation and fires again after each interval;
        // for example 60 seconds gives firings at 60, 120 and so on. A repeating interval of 0
        // fires once and is erased.
        if (trigger && trigger->repeats && trigger->timeInterval > 0) {
            schedule(queue, identifier, generation, trigger->timeInterval);
        } else {
            pending_.erase(found);
        }
        // The delegate is copied under the lock but called outside it, so it may call back into
        // the centre without deadlocking.
        delegate = delegate_.lock();
    }
    if (!delegate) {
        show(notification);
        return;
    }
    std::weak_ptr<DesktopNotificationCenter> weakSelf = weak_from_this();
    delegate->willPresent(notification, [weakSelf, notification](NotificationPresentationOptions options) {
        // The notification is shown only if the options include alert, banner or list; for
        // example, sound alone shows nothing.
        const bool visible = contains(options, NotificationPresentationOptions::alert) ||
                             contains(options, NotificationPresentationOptions::banner) ||
                             contains(options, NotificationPresentationOptions::list);
        if (!visible) return;
        if (auto self = weakSelf.lock()) self->show(notification);
    });
}

void DesktopNotificationCenter::show(const Notification& notification) {
    connection_->post([this, connection = connection_.get(), notification] {
        // A failed notify gives no id, and nothing is recorded, so no later action or close can
        // refer to it.
        if (auto id = connection->notify(options_.applicationName, notification.request.content)) {
            delivered_.insert_or_assign(*id, notification);
        }
    });
}

void DesktopNotificationCenter::removeAllDeliveredNotifications() {
    connection_->post([this, connection = connection_.get()] {
        // The map is emptied before the closes go out, so a later `closed` signal for these ids
        // finds nothing to erase.
        auto delivered = std::exchange(delivered_, {});
        for (const auto& [id, notification] : delivered) connection->close(id);
    });
}

void DesktopNotificationCenter::removeAllPendingNotificationRequests() {
    std::lock_guard lock(mutex_);
    // Firings already scheduled still run but find no entry; notifications already shown stay on
    // screen.
    pending_.clear();
}

void DesktopNotificationCenter::actionInvoked(std::uint32_t id, const std::string& action) {
    auto found = delivered_.find(id);
    // Ids this centre did not show are ignored; the entry stays after an action, until the server
    // reports it closed.
    if (found == delivered_.end()) return;
    NotificationResponse response{found->second, action};
    std::shared_ptr<UserNotificationCenterDelegate> delegate;
    {
        std::lock_guard lock(mutex_);
        delegate = delegate_.lock();
    }
    if (delegate) delegate->didReceive(response, [] {});
}

void DesktopNotificationCenter::closed(std::uint32_t id) {
    // Erasing an id that is not present does nothing.
    delivered_.erase(id);
}

}  // namespace services
