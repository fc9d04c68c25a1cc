/*
 * Gives seconds since the epoch: the wall-clock time taken once at construction plus monotonic
 * time elapsed since then. Because of this, now() never jumps when the system clock is reset.
 */
#include "foundation/SystemClock.h"

namespace foundation {

SystemClock::SystemClock()
    : epochAtStart_(
          std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count()),
      start_(std::chrono::steady_clock::now()) {}

double SystemClock::now() const {
    return epochAtStart_ + std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

}  // namespace foundation
