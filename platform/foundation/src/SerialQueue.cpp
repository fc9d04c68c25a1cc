/*
 * Runs blocks one at a time on its own worker thread, in deadline order, using the given clock or
 * a system clock. Callers push blocks under the mutex and notify the worker. The worker pops due
 * blocks and runs them unlocked, and sleeps until the next deadline or the next change.
 */
#include "foundation/SerialQueue.h"

#include <chrono>
#include <future>

#include "foundation/SystemClock.h"

namespace foundation {

SerialQueue::SerialQueue(std::string label, std::shared_ptr<Clock> clock)
    : label_(std::move(label)), clock_(clock ? std::move(clock) : std::make_shared<SystemClock>()) {
    // The thread starts last, so run sees the label and clock already set.
    worker_ = std::thread([this] { run(); });
}

SerialQueue::~SerialQueue() {
    {
        std::lock_guard lock(mutex_);
        // The worker leaves only when no block is due, so blocks already due still run first;
        // blocks with later deadlines never run.
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void SerialQueue::async(std::function<void()> block) {
    scheduleAfter(0, std::move(block));
}

void SerialQueue::scheduleAfter(double seconds, std::function<void()> block) {
    double deadline = clock_->now() + (seconds > 0 ? seconds : 0);
    {
        std::lock_guard lock(mutex_);
        items_.push(deadline, std::move(block));
    }
    changed_.notify_all();
}

// Blocks the caller until the block has run on the worker; a call made from inside one of this
// queue's own blocks would wait forever.
void SerialQueue::sync(const std::function<void()>& block) {
    std::promise<void> done;
    async([&] {
        block();
        done.set_value();
    });
    done.get_future().wait();
}

void SerialQueue::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (auto block = items_.popDue(clock_->now())) {
            // The mutex is released while the block runs, so the block can schedule more work
            // without deadlock.
            lock.unlock();
            (*block)();
            lock.lock();
            continue;
        }
        if (stopping_) return;
        auto next = items_.nextDeadline();
        if (!next) {
            changed_.wait(lock);
        } else {
            double wait = *next - clock_->now();
            // Re-read a manual clock now and then; a system clock wakes exactly on time.
            changed_.wait_for(lock, std::chrono::duration<double>(std::min(wait, 0.05)));
        }
    }
}

}  // namespace foundation
