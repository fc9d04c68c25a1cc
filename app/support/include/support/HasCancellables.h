#pragma once

#include <cstddef>
#include <memory>
#include <mutex>

#include "reactive/AnyCancellable.h"

namespace vistrel {

// Gives an object a store of its subscriptions that lives and dies with it: whatever is stored is
// cancelled when the object goes away or when the store is replaced. The store is made on the
// first write; reading never creates it. Every access holds the object's lock, and a change in
// place is one lock hold, so two threads storing at once never lose a subscription.
class HasCancellables {
public:
    HasCancellables(const HasCancellables&) = delete;
    HasCancellables& operator=(const HasCancellables&) = delete;

    // Keeps `cancellable` alive as long as the object, or until the store is replaced.
    void storeCancellable(reactive::AnyCancellable cancellable);
    // Replaces the whole store; the subscriptions held only by the old one are cancelled.
    void setCancellables(reactive::CancellableSet cancellables);
    std::size_t cancellablesCount() const;

protected:
    HasCancellables() = default;
    ~HasCancellables();

private:
    mutable std::recursive_mutex mutex_;
    std::unique_ptr<reactive::CancellableSet> container_;
};

}  // namespace vistrel
