#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "foundation/Clock.h"
#include "foundation/DeadlineQueue.h"
#include "foundation/Replaceable.h"
#include "reactive/Scheduler.h"

namespace foundation {

class ManualClock;

// The main thread's run queue. Blocks run in (deadline, sequence) order, so blocks scheduled with
// equal delays run in the order they were scheduled. Any thread may schedule; blocks run on the
// thread that drives the queue (the host's run loop, or a test). A zero delay still runs later.
class MainQueue final : public reactive::Scheduler, public std::enable_shared_from_this<MainQueue> {
public:
    explicit MainQueue(std::shared_ptr<Clock> clock);

    // The process's main queue: the one in slot(), else one on the system clock, made on first use.
    static std::shared_ptr<MainQueue> main();
    // Hosts and tests put their own queue here before anything schedules.
    static Replaceable<std::shared_ptr<MainQueue>>& slot();

    void async(std::function<void()> block);
    void after(double seconds, std::function<void()> block);

    void schedule(std::function<void()> block) override { async(std::move(block)); }
    void scheduleAfter(double seconds, std::function<void()> block) override {
        after(seconds, std::move(block));
    }
    double now() const override { return clock_->now(); }

    const std::shared_ptr<Clock>& clock() const { return clock_; }

    // Runs every block that is due now, including those that due blocks schedule for now. Returns
    // how many ran.
    std::size_t runDue();
    std::optional<double> nextDeadline() const;
    bool empty() const;
    // Blocks the calling thread until a block is due, one is added, or `maxSeconds` pass.
    void waitForWork(double maxSeconds);

    // For a queue on a manual clock: moves the clock forward to `seconds` from now, stopping at each
    // deadline on the way so every block runs at its own time.
    void advance(ManualClock& clock, double seconds);
    // Runs everything due now on a manual clock (advance by zero).
    void flush(ManualClock& clock) { advance(clock, 0); }

    // Whether the caller is on the main thread: the thread that made the queue, fixed then, so no
    // other thread passes for it before the queue first runs.
    bool isCurrentThread() const { return std::this_thread::get_id() == owner_; }

private:
    std::optional<std::function<void()>> popDue(double now);

    std::shared_ptr<Clock> clock_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    detail::DeadlineQueue items_;
    const std::thread::id owner_ = std::this_thread::get_id();
};

}  // namespace foundation
