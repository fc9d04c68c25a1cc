#pragma once

#include <chrono>

#include "foundation/Clock.h"

namespace foundation {

// Wall time at start-up plus a monotonic count since then: readable as a date, and never runs
// backwards when the system time is changed.
class SystemClock final : public Clock {
public:
    SystemClock();
    double now() const override;

private:
    double epochAtStart_;
    std::chrono::steady_clock::time_point start_;
};

}  // namespace foundation
