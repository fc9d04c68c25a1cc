#pragma once

#include <memory>

#include "analytics/Analytics.h"
#include "fundrel/ErrorTracker.h"

namespace vistrel {

// Hands each error that the utility framework reports to analytics, unchanged, as an error event.
class AnalyticsErrorTracker final : public fundrel::ErrorTracker {
public:
    explicit AnalyticsErrorTracker(std::shared_ptr<analytics::Analytics> analytics)
        : analytics_(std::move(analytics)) {}
    void track(const fundrel::Error& error) override { analytics_->log(error); }

private:
    std::shared_ptr<analytics::Analytics> analytics_;
};

}  // namespace vistrel
