/*
 * Runs scheduled blocks on the thread that drives it, in deadline order, with deadlines read from
 * an injected clock. The process-wide queue is built lazily through a replaceable slot and uses
 * the system clock. Producers push blocks under the mutex and wake waiters. The driving thread
 * alternates waitForWork and runDue. Tests step a manual clock through advance instead.
 */
#include "foundation/MainQueue.h"

#include <chrono>

#include "foundation/ManualClock.h"
#include "foundation/SystemClock.h"

namespace foundation {

MainQueue::MainQueue(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {}

std::shared_ptr<MainQueue> MainQueue::main() {
    return slot().currentOr([] { return std::make_shared<MainQueue>(std::make_shared<SystemClock>()); });
}

Replaceable<std::shared_ptr<MainQueue>>& MainQueue::slot() {
    static Replaceable<std::shared_ptr<MainQueue>> queue;
    return queue;
}

void MainQueue::async(std::function<void()> block) {
    after(0, std::move(block));
}

void MainQueue::after(double seconds, std::function<void()> block) {
    // A negative delay is clamped to zero, so a block is never scheduled before the current time.
    double deadline = clock_->now() + (seconds > 0 ? seconds : 0);
    {
        std::lock_guard lock(mutex_);
        items_.push(deadline, std::move(block));
    }
    // Wakes any waitForWork so that it can recompute its wait against the new deadline.
    changed_.notify_all();
}

// The lock is held only for the pop, so each block runs unlocked and may schedule further blocks.
std::optional<std::function<void()>> MainQueue::popDue(double now) {
    std::lock_guard lock(mutex_);
    return items_.popDue(now);
}

std::size_t MainQueue::runDue() {
    std::size_t ran = 0;
    // Blocks that due blocks schedule with no delay are due too and run in this pass, after them.
    double now = clock_->now();
    while (auto block = popDue(now)) {
        (*block)();
        ++ran;
    }
    return ran;
}

std::optional<double> MainQueue::nextDeadline() const {
    std::lock_guard lock(mutex_);
    return items_.nextDeadline();
}

bool MainQueue::empty() const {
    std::lock_guard lock(mutex_);
    return items_.empty();
}

void MainQueue::waitForWork(double maxSeconds) {
    std::unique_lock lock(mutex_);
    double wait = maxSeconds;
    if (auto next = items_.nextDeadline()) wait = std::min(wait, *next - clock_->now());
    // A deadline that is already due, or a zero limit, returns at once without waiting.
    if (wait <= 0) return;
    std::uint64_t seen = items_.added();
    // The wait ends early only when the count of added items has changed, which filters out
    // spurious wakeups.
    changed_.wait_for(lock, std::chrono::duration<double>(wait), [&] { return items_.added() != seen; });
}

// Moves the clock to each deadline in turn and runs what is due at each one, so blocks scheduled
// inside the window also run. For example, at time 10 with blocks at 12 and 14, advance by 5 sets
// the clock to 12, then 14, then 15.
void MainQueue::advance(ManualClock& clock, double seconds) {
    const double target = clock.now() + seconds;
    for (;;) {
        runDue();
        auto next = nextDeadline();
        if (!next || *next > target) break;
        if (*next > clock.now()) clock.set(*next);
    }
    if (clock.now() < target) clock.set(target);
    runDue();
}

}  // namespace foundation
