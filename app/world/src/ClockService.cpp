#include "ClockService.h"

#include "foundation/MainQueue.h"
#include "reactive/TimerPublisher.h"

namespace vistrel {

std::shared_ptr<ClockService> ClockService::make(std::shared_ptr<reactive::Scheduler> scheduler) {
    std::shared_ptr<ClockService> service(new ClockService(scheduler->now()));
    std::weak_ptr<ClockService> weakService = service;
    service->storeCancellable(
        reactive::timerPublisher(1.0, scheduler).sink([weakService](const double& date) {
            if (auto strong = weakService.lock()) strong->tick = date;
        }));
    return service;
}

std::shared_ptr<ClockService> ClockService::shared() {
    static auto* service = new std::shared_ptr<ClockService>(make(foundation::MainQueue::main()));
    return *service;
}

}  // namespace vistrel
