#pragma once

#include <memory>
#include <mutex>

#include "foundation/UserDefaults.h"

namespace analytics {

// Holds the store in which one-shot flags live, and is itself the lock of the one-shot gate: a
// recursive lock, so a drain that logs another one-shot event on the same thread can re-enter it.
// Use it as a lockable (std::scoped_lock lock(dispatcher)).
class AnalyticsDispatcher {
public:
    explicit AnalyticsDispatcher(std::shared_ptr<foundation::UserDefaults> storage);
    AnalyticsDispatcher(const AnalyticsDispatcher&) = delete;
    AnalyticsDispatcher& operator=(const AnalyticsDispatcher&) = delete;

    foundation::UserDefaults& storage() const { return *storage_; }

    void lock() { mutex_.lock(); }
    bool try_lock() { return mutex_.try_lock(); }
    void unlock() { mutex_.unlock(); }

private:
    const std::shared_ptr<foundation::UserDefaults> storage_;
    std::recursive_mutex mutex_;
};

}  // namespace analytics
