#pragma once

#include <mutex>
#include <utility>

namespace foundation {

// A process-wide value that hosts, tests or a later layer replace (a service, a lookup, a
// generator), read and replaced under one lock from any thread. Every replaceable service of the
// process lives in one of these, reached through its type (`MainQueue::slot()`, ...), and is
// replaced with its one verb, replace(); tests replace it through a ScopedReplacement.
//
// Readers get a copy, so a replacement never pulls a value from under a caller still using it.
// `T` is something that may be empty (a shared_ptr, a std::function, an optional): empty stands
// for "nothing installed", and the service's reader then answers with its default.
template <class T>
class Replaceable {
public:
    T current() const {
        std::lock_guard lock(mutex_);
        return value_;
    }

    // What is installed, or else `makeDefault()`, which stays installed from then on.
    template <class MakeDefault>
    T currentOr(MakeDefault&& makeDefault) {
        std::lock_guard lock(mutex_);
        if (!value_) value_ = makeDefault();
        return value_;
    }

    // Installs `value` and returns the one it replaces.
    T replace(T value) {
        std::lock_guard lock(mutex_);
        return std::exchange(value_, std::move(value));
    }

private:
    mutable std::mutex mutex_;
    T value_{};
};

}  // namespace foundation
