#pragma once

#include "analytics/AnalyticsDrain.h"

namespace analytics {

// Plain events to Facebook App Events unchanged, and purchases too while `tracksPurchases` is set.
class FacebookAnalyticsDrain final : public AnalyticsDrain {
public:
    explicit FacebookAnalyticsDrain(bool tracksPurchases) : tracksPurchases_(tracksPurchases) {}
    void log(const AnalyticsEvent& event) override;

    bool tracksPurchases() const { return tracksPurchases_; }

private:
    const bool tracksPurchases_;
};

}  // namespace analytics
