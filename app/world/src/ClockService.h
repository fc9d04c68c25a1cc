#pragma once

#include <memory>

#include "reactive/AnyCancellable.h"
#include "reactive/Published.h"
#include "reactive/Scheduler.h"

namespace vistrel {

// Publishes the scheduler's time once a second, starting with the time of its creation.
class ClockService final : public std::enable_shared_from_this<ClockService> {
public:
    static std::shared_ptr<ClockService> make(std::shared_ptr<reactive::Scheduler> scheduler);
    // Over the main queue, created on first use.
    static std::shared_ptr<ClockService> shared();

    reactive::Published<double> tick;

private:
    explicit ClockService(double now) : tick(now) {}

    // Written only while make() builds the service, before any other thread can see it: no lock.
    // Last, so the subscriptions end before anything they reach goes.
    reactive::CancellableSet subscriptions_;
};

}  // namespace vistrel
