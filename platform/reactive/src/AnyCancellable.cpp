/*
 * Move assignment cancels the held subscription before taking the other's, and cancel runs at most
 * once.
 */
#include "reactive/AnyCancellable.h"

namespace reactive {

AnyCancellable& AnyCancellable::operator=(AnyCancellable&& other) noexcept {
    if (this != &other) {
        cancel();
        cancel_ = std::exchange(other.cancel_, nullptr);
    }
    return *this;
}

void AnyCancellable::cancel() {
    // The action is cleared before it runs, so a reentrant cancel does nothing.
    if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
}

void AnyCancellable::store(CancellableSet& set) && {
    set.push_back(std::move(*this));
}

}  // namespace reactive
