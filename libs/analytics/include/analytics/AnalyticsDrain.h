#pragma once

#include "analytics/AnalyticsEvent.h"

namespace analytics {

// Anything that takes analytics events.
class AnalyticsDrain {
public:
    virtual ~AnalyticsDrain() = default;
    virtual void log(const AnalyticsEvent& event) = 0;
};

}  // namespace analytics
