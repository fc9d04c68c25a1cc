#include "reactive/TimerPublisher.h"

#include <atomic>
#include <cmath>

namespace reactive {
namespace {

struct TimerState : std::enable_shared_from_this<TimerState> {
    double interval;
    double start;
    std::shared_ptr<Scheduler> scheduler;
    Subscriber<double> subscriber;
    std::atomic<bool> alive{true};
    long long fired = 0;

    void scheduleNext() {
        double deadline = start + interval * static_cast<double>(fired + 1);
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
        state->interval = interval > 0 ? interval : 0.0;
        state->scheduler = scheduler;
        state->start = scheduler->now();
        state->subscriber = std::move(subscriber);
        state->scheduleNext();
        return AnyCancellable([state] { state->alive = false; });
    });
}

}  // namespace reactive
