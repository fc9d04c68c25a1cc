/*
 * The live clock reads the main queue's time; its tick comes from ClockService's single shared
 * service.
 */
#include "world/Clock.h"

#include "ClockService.h"
#include "foundation/MainQueue.h"

namespace vistrel {

Clock Clock::live() {
    return Clock{
        [] { return foundation::MainQueue::main()->now(); },
        [] { return ClockService::shared()->tick.publisher().eraseToAnyPublisher(); },
    };
}

}  // namespace vistrel
