#pragma once

#include <functional>

namespace reactive {

// Where work runs later: the main queue, a serial queue, or a manual queue in tests.
// A block is never run inline by schedule(), even with no delay.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual void schedule(std::function<void()> block) = 0;
    virtual void scheduleAfter(double seconds, std::function<void()> block) = 0;
    // Seconds on the scheduler's clock.
    virtual double now() const = 0;
};

}  // namespace reactive
