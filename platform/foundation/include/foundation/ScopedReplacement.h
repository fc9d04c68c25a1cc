#pragma once

#include <type_traits>
#include <utility>

#include "foundation/Replaceable.h"

namespace foundation {

// Puts a value in a Replaceable slot for the life of this object and what the slot held before
// back when it ends, on every way out of the scope: the end of a block, an exception, a test's
// failed assertion. Scopes over the same slot must end in the reverse order of their start, as
// locals and members do.
//
//     ScopedReplacement queue(MainQueue::slot(), std::make_shared<MainQueue>(clock));
template <class T>
class ScopedReplacement {
public:
    ScopedReplacement(Replaceable<T>& slot, std::type_identity_t<T> value)
        : slot_(slot), previous_(slot.replace(std::move(value))) {}
    // Replaces nothing now, but puts back what the slot holds when the scope ends, whatever the
    // code under test installs meanwhile.
    explicit ScopedReplacement(Replaceable<T>& slot) : slot_(slot), previous_(slot.current()) {}
    ~ScopedReplacement() { slot_.replace(std::move(previous_)); }

    ScopedReplacement(const ScopedReplacement&) = delete;
    ScopedReplacement& operator=(const ScopedReplacement&) = delete;

    // Puts another value in place; what comes back at the end is still what the slot held first.
    void replace(std::type_identity_t<T> value) { slot_.replace(std::move(value)); }

private:
    Replaceable<T>& slot_;
    T previous_;
};

}  // namespace foundation
