#include "reactive/TimerPublisher.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace reactive {
namespace {

constexpr double kMinimumInterval = 0.0001;

struct TimerState : std::enable_shared_from_this<TimerState> {
    double interval;
    double start;
    std::shared_ptr<Scheduler> scheduler;
    Subscriber<double> subscriber;
    std::atomic<bool> alive{true};
    long long fired = 0;

    void scheduleNext() {
        // Like a run-loop timer, a tick that comes late fires once for all the grid points it missed.
        double now = scheduler->now();
        long long next =
            std::max(fired + 1, static_cast<long long>(std::floor((now - start) / interval)) + 1);
        fired = next - 1;
        double deadline = start + interval * static_cast<double>(next);
        std::weak_ptr<TimerState> weak = shared_from_this();
        scheduler->scheduleAfter(std::max(0.0, deadline - scheduler->now()), [weak] {
            auto self = weak.lock();
            if (!self || !self->alive) return;
            ++self->fired;
            self->subscriber(self->scheduler->now());
            if (self->alive) self->scheduleNext();
        });
    }
};

}  // namespace

AnyPublisher<double> timerPublisher(double interval, std::shared_ptr<Scheduler> scheduler) {
    return AnyPublisher<double>([interval, scheduler](Subscriber<double> subscriber) {
        auto state = std::make_shared<TimerState>();
        // A run-loop timer never repeats faster than this; a zero interval would starve the queue.
        state->interval = interval > kMinimumInterval ? interval : kMinimumInterval;
        state->scheduler = scheduler;
        state->start = scheduler->now();
        state->subscriber = std::move(subscriber);
        state->scheduleNext();
        return AnyCancellable([state] { state->alive = false; });
    });
}

}  // namespace reactive
