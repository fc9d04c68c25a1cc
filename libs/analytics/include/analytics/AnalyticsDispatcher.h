#pragma once

#include <memory>

#include "foundation/UserDefaults.h"

namespace analytics {

// Holds the store in which one-shot flags live. The object is also what the one-shot gate locks:
// the recursive lock tied to it (fundrel::synchronized), so a drain that logs another one-shot
// event on the same thread can re-enter the gate.
class AnalyticsDispatcher {
public:
    explicit AnalyticsDispatcher(std::shared_ptr<foundation::UserDefaults> storage);
    AnalyticsDispatcher(const AnalyticsDispatcher&) = delete;
    AnalyticsDispatcher& operator=(const AnalyticsDispatcher&) = delete;

    foundation::UserDefaults& storage() const { return *storage_; }

private:
    const std::shared_ptr<foundation::UserDefaults> storage_;
};

}  // namespace analytics
