/*
 * Builds the holder of the user-defaults store that keeps the one-shot flags, and refuses to build
 * it without one.
 */
#include "analytics/AnalyticsDispatcher.h"

#include <stdexcept>

namespace analytics {

AnalyticsDispatcher::AnalyticsDispatcher(std::shared_ptr<foundation::UserDefaults> storage)
    : storage_(std::move(storage)) {
    if (!storage_) throw std::invalid_argument("AnalyticsDispatcher needs a user-defaults store");
}

}  // namespace analytics
