#pragma once

#include "analytics/AnalyticsDrain.h"

namespace analytics {

// A drain that takes every event and does nothing with it.
class TraceAnalytics final : public AnalyticsDrain {
public:
    TraceAnalytics() = default;
    void log(const AnalyticsEvent&) override {}
};

}  // namespace analytics
