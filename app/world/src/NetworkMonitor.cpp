/*
 * Builds the network monitor value as three closures sharing one ReachabilityService: setup, the
 * current status and a publisher of status changes. live() makes a process-wide instance backed by
 * GioReachability that delivers its notifications on the main queue.
 */
#include "world/NetworkMonitor.h"

#include "ReachabilityService.h"
#include "foundation/MainQueue.h"
#include "fundrel/Assertions.h"
#include "world/GioReachability.h"

namespace vistrel {

NetworkMonitor NetworkMonitor::make(ReachabilityFactory factory,
                                    std::shared_ptr<reactive::Scheduler> notificationQueue) {
    auto service = ReachabilityService::make(std::move(factory), std::move(notificationQueue));
    return NetworkMonitor{
        [service] { fundrel::assertError([&] { service->setup(); }); },
        [service] { return service->status.value(); },
        [service] { return service->status.publisher(); },
    };
}

const NetworkMonitor& NetworkMonitor::live() {
    // Allocated once and never freed; the lambda adapts GioReachability::make to the factory's
    // shared_ptr<Reachability> result.
    static const auto* monitor = new NetworkMonitor(make(
        [](Reachability::QualityOfService qos, std::shared_ptr<reactive::Scheduler> target,
           std::shared_ptr<reactive::Scheduler> notifications) -> std::shared_ptr<Reachability> {
            return GioReachability::make(qos, std::move(target), std::move(notifications));
        },
        foundation::MainQueue::main()));
    return *monitor;
}

}  // namespace vistrel
