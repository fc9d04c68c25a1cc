#pragma once

#include <memory>
#include <vector>

#include "analytics/AnalyticsDrain.h"

namespace analytics {

// Hands each event to every drain, in list order, on the caller's thread. A drain that throws is
// reported as a programmer error and skipped; the drains after it still run and the caller never
// sees the exception.
class CompositeAnalytics : public AnalyticsDrain {
public:
    explicit CompositeAnalytics(std::vector<std::shared_ptr<AnalyticsDrain>> drains);
    void log(const AnalyticsEvent& event) override;

    const std::vector<std::shared_ptr<AnalyticsDrain>>& drains() const { return drains_; }

private:
    const std::vector<std::shared_ptr<AnalyticsDrain>> drains_;
};

}  // namespace analytics
