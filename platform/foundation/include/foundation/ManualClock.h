#pragma once

#include <atomic>

#include "foundation/Clock.h"

namespace foundation {

// A clock that moves only when told to. Starts at a fixed date so runs are repeatable.
class ManualClock final : public Clock {
public:
    static constexpr double kDefaultStart = 1'800'000'000.0;

    explicit ManualClock(double start = kDefaultStart) : now_(start) {}
    double now() const override { return now_.load(); }
    void set(double time) { now_.store(time); }
    // One atomic step, so steps taken from two threads never lose each other.
    void advance(double seconds) {
        double current = now_.load();
        while (!now_.compare_exchange_weak(current, current + seconds)) {
        }
    }

private:
    std::atomic<double> now_;
};

}  // namespace foundation
