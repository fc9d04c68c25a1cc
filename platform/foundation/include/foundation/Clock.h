#pragma once

namespace foundation {

// Time in seconds since the Unix epoch. Everything that waits (delayed blocks, animations, timers)
// reads one clock, so tests can step a manual clock instead of sleeping.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

}  // namespace foundation
