#pragma once

#include <functional>
#include <memory>

#include "reactive/AnyPublisher.h"
#include "world/Reachability.h"
#include "world/ReachabilityStatus.h"

namespace vistrel {

class ReachabilityService;

// Whether the network is reachable, kept current by a reachability notifier. Reachable until a
// notifier says otherwise, and for good when none can be made.
struct NetworkMonitor {
    std::function<void()> setup;
    std::function<ReachabilityStatus()> status;
    // The current status at once, then each change.
    std::function<reactive::AnyPublisher<ReachabilityStatus>()> asObservable;

    // NetworkMonitor.live: over GIO's network monitor with callbacks on the main queue; built on
    // first use, kept for the process.
    static const NetworkMonitor& live();
    // Over a service of its own: for tests, with a notifier of their choosing.
    static NetworkMonitor make(ReachabilityFactory factory,
                               std::shared_ptr<reactive::Scheduler> notificationQueue);
};

}  // namespace vistrel
