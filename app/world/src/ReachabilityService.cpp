/*
 * Keeps status in step with a notifier. setup builds a fresh notifier from the factory, detaches
 * and stops any old one, then points both callbacks at the same onStatusChange closure and starts
 * the new notifier. The closure holds the service weakly, so notifications that arrive after the
 * service is gone do nothing.
 */
#include "ReachabilityService.h"

namespace vistrel {

std::shared_ptr<ReachabilityService> ReachabilityService::make(
    ReachabilityFactory factory, std::shared_ptr<reactive::Scheduler> notificationQueue) {
    // Made with new because the constructor is private; shared ownership is needed for
    // weak_from_this in onStatusChange.
    return std::shared_ptr<ReachabilityService>(
        new ReachabilityService(std::move(factory), std::move(notificationQueue)));
}

ReachabilityService::~ReachabilityService() {
    if (reachability) reachability->stopNotifier();
}

void ReachabilityService::setup() {
    std::shared_ptr<Reachability> notifier;
    try {
        // Passes nullptr as the target scheduler; only the notification queue is forwarded.
        notifier = factory_(Reachability::QualityOfService::standard, nullptr, notificationQueue_);
    } catch (const std::exception&) {
        notifier = nullptr;  // no notifier: the status stays as it is
    }
    // The old notifier is stopped even when making the new one failed, so a failed setup leaves no
    // notifier running.
    if (reachability) {
        // Released: a call the old notifier queued before it stopped no longer reaches the status.
        reachability->whenReachable = nullptr;
        reachability->whenUnreachable = nullptr;
        reachability->stopNotifier();
    }
    reachability = std::move(notifier);
    if (!reachability) return;
    reachability->whenReachable = onStatusChange();
    reachability->whenUnreachable = onStatusChange();
    // Exceptions from startNotifier are not caught here and reach the caller.
    reachability->startNotifier();
}

const Reachability::Callback& ReachabilityService::onStatusChange() {
    // Built once and reused, so both callbacks and every later notifier share one closure.
    if (!onStatusChange_) {
        std::weak_ptr<ReachabilityService> weakSelf = weak_from_this();
        onStatusChange_ = [weakSelf](Reachability& notifier) {
            auto self = weakSelf.lock();
            if (!self) return;
            // Every connection other than unavailable, cellular included, counts as reachable.
            self->status = notifier.connection() == Reachability::Connection::unavailable
                               ? ReachabilityStatus::unreachable
                               : ReachabilityStatus::reachable;
        };
    }
    return onStatusChange_;
}

}  // namespace vistrel
