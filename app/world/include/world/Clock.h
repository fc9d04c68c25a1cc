#pragma once

#include <functional>

#include "reactive/AnyPublisher.h"

namespace vistrel {

// The current date (seconds since the Unix epoch) and a once-per-second tick. Any other value can
// stand in for the live one.
struct Clock {
    std::function<double()> now;
    std::function<reactive::AnyPublisher<double>()> tickPublisher;

    // The main queue's clock; the tick comes from one ticking service, created on the first
    // tickPublisher() call and kept for the process.
    static Clock live();
};

}  // namespace vistrel
