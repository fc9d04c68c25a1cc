/*
 * Drives the tick from a one-second timer on the given scheduler, seeded with that scheduler's
 * time at creation.
 */
#include "ClockService.h"

#include "foundation/MainQueue.h"
#include "reactive/TimerPublisher.h"
#include "support/BindWeak.h"

namespace vistrel {

std::shared_ptr<ClockService> ClockService::make(std::shared_ptr<reactive::Scheduler> scheduler) {
    std::shared_ptr<ClockService> service(new ClockService(scheduler->now()));
    bindWeak(reactive::timerPublisher(1.0, scheduler), service, [](ClockService& clock, const double& date) {
        clock.tick = date;
    }).store(service->subscriptions_);
    return service;
}

std::shared_ptr<ClockService> ClockService::shared() {
    // Never deleted, so shared() still returns a live service during static destruction.
    static auto* service = new std::shared_ptr<ClockService>(make(foundation::MainQueue::main()));
    return *service;
}

}  // namespace vistrel
