#pragma once

#include <mutex>
#include <utility>

namespace services {

// A process-wide instance that hosts and tests may replace: empty until something is installed or
// the default is first asked for. Reading and installing are safe from any thread. `Slot` is a
// shared_ptr or an optional; an empty slot stands for "not installed".
template <class Slot>
class InstalledSlot {
public:
    // What is installed, or else `makeDefault()`, which stays installed from then on.
    template <class MakeDefault>
    Slot get(MakeDefault&& makeDefault) {
        std::lock_guard lock(mutex_);
        if (!slot_) slot_ = makeDefault();
        return slot_;
    }

    // Puts `slot` in place and gives back what it replaces.
    Slot exchange(Slot slot) {
        std::lock_guard lock(mutex_);
        return std::exchange(slot_, std::move(slot));
    }

private:
    std::mutex mutex_;
    Slot slot_;
};

}  // namespace services
