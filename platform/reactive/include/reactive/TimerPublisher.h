#pragma once

#include <memory>

#include "reactive/AnyPublisher.h"
#include "reactive/Scheduler.h"

namespace reactive {

// An auto-connecting timer: each subscription starts ticking at once and emits the scheduler's
// time every `interval` seconds, on the scheduler, until cancelled. Ticks are laid on a fixed grid
// from the start, so a late tick does not push the following ones back.
AnyPublisher<double> timerPublisher(double interval, std::shared_ptr<Scheduler> scheduler);

}  // namespace reactive
