#pragma once

#include <mutex>
#include <utility>

namespace vistrel {

// A process-wide value that tests or a later layer replace (a lookup, a generator), read and
// replaced under one lock from any thread. Readers get a copy, so a replacement never pulls a
// value from under a caller that is still using it.
template <class T>
class Replaceable {
public:
    // Installs `value` and returns the one it replaces.
    T replace(T value) {
        std::lock_guard lock(mutex_);
        return std::exchange(value_, std::move(value));
    }

    T current() const {
        std::lock_guard lock(mutex_);
        return value_;
    }

private:
    mutable std::mutex mutex_;
    T value_{};
};

}  // namespace vistrel
