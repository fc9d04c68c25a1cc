#pragma once

#include <memory>

#include "reactive/Published.h"
#include "world/Reachability.h"
#include "world/ReachabilityStatus.h"

namespace vistrel {

// Keeps `status` in step with a reachability notifier, made at setup().
class ReachabilityService final : public std::enable_shared_from_this<ReachabilityService> {
public:
    static std::shared_ptr<ReachabilityService> make(ReachabilityFactory factory,
                                                     std::shared_ptr<reactive::Scheduler> notificationQueue);
    // A released service stops its notifier.
    ~ReachabilityService();

    reactive::Published<ReachabilityStatus> status{ReachabilityStatus::reachable};
    std::shared_ptr<Reachability> reachability;

    // Makes the notifier (a failure leaves none and the status as it is) and starts it; a start
    // failure is thrown.
    void setup();
    // Sets the status from the notifier's connection, whichever callback fired. Made on first use.
    const Reachability::Callback& onStatusChange();

private:
    ReachabilityService(ReachabilityFactory factory, std::shared_ptr<reactive::Scheduler> notificationQueue)
        : factory_(std::move(factory)), notificationQueue_(std::move(notificationQueue)) {}

    ReachabilityFactory factory_;
    std::shared_ptr<reactive::Scheduler> notificationQueue_;
    Reachability::Callback onStatusChange_;
};

}  // namespace vistrel
