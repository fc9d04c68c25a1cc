#include "support/HasCancellables.h"

namespace vistrel {

HasCancellables::~HasCancellables() {
    std::unique_ptr<reactive::CancellableSet> container;
    {
        std::lock_guard lock(mutex_);
        container = std::move(container_);
    }
}

void HasCancellables::storeCancellable(reactive::AnyCancellable cancellable) {
    std::lock_guard lock(mutex_);
    if (!container_) container_ = std::make_unique<reactive::CancellableSet>();
    container_->push_back(std::move(cancellable));
}

void HasCancellables::setCancellables(reactive::CancellableSet cancellables) {
    auto replacement = std::make_unique<reactive::CancellableSet>(std::move(cancellables));
    {
        std::lock_guard lock(mutex_);
        container_.swap(replacement);
    }
    // The old store is released here, outside the lock, so a cancel action may touch this object.
}

std::size_t HasCancellables::cancellablesCount() const {
    std::lock_guard lock(mutex_);
    return container_ ? container_->size() : 0;
}

}  // namespace vistrel
