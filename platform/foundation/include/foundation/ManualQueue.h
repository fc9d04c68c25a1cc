#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/Clock.h"
#include "reactive/Scheduler.h"

namespace foundation {

// A queue for tests in place of a serial queue: blocks wait until the test drains them, on the
// test's thread, in the order they were scheduled (delays are ignored).
class ManualQueue final : public reactive::Scheduler {
public:
    explicit ManualQueue(std::shared_ptr<Clock> clock = nullptr) : clock_(std::move(clock)) {}

    void schedule(std::function<void()> block) override;
    void scheduleAfter(double, std::function<void()> block) override { schedule(std::move(block)); }
    double now() const override { return clock_ ? clock_->now() : 0; }

    // Runs queued blocks, and those they queue, until none is left. Returns how many ran.
    std::size_t drain();
    std::size_t pending() const;

private:
    std::shared_ptr<Clock> clock_;
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> blocks_;
};

}  // namespace foundation
